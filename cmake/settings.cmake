# The build's settings. Change one with: cmake --preset release -DNAME=VALUE

option(BRACKLE_SANITIZE "Build with the address, leak and undefined-behaviour sanitizers" OFF)
option(BRACKLE_TESTS "Build the tests" ON)

# Each compiles in one kind of the framework's log calls; QUARN_DEBUG compiles in all of them.
set(QUARN_LOG_SWITCHES
  QUARN_DEBUG QUARN_ENABLE_INFO_LOG QUARN_ENABLE_DEBUG_LOG QUARN_ENABLE_WARN_LOG QUARN_ENABLE_ERROR_LOG
  QUARN_ENABLE_ASSERT_LOG QUARN_ENABLE_EXCEPTION_LOG)
foreach(switch ${QUARN_LOG_SWITCHES})
  option(${switch} "A switch of the framework's logging, see src/framework/log/qn_log.h" OFF)
endforeach()

set(BRACKLE_LEGAL_HOST "legal.example.com" CACHE STRING "The host of the terms of use and the other legal pages")

# Placeholders: a release supplies its own, and they never go into the repository.
set(BRACKLE_ATTRIBUTION_APP_TOKEN "placeholder0" CACHE STRING "The attribution service's app token")
set(BRACKLE_ATTRIBUTION_APP_SECRET [[{"secretId":0,"info1":0,"info2":0,"info3":0,"info4":0}]]
  CACHE STRING "The attribution service's app secret, as JSON")
set(BRACKLE_ATTRIBUTION_KEY "placeholderkey00" CACHE STRING "The key with which those two are scrambled in the program")

set(BRACKLE_STAGE_START_TOKEN "k3v8qa" CACHE STRING "The attribution token of the event stage_start")
set(BRACKLE_STAGE_END_TOKEN "r7m2xd" CACHE STRING "The attribution token of the event stage_end")
