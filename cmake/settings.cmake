# The build's settings. Change one with: cmake --preset release -DNAME=VALUE

option(BRACKLE_SANITIZE "Build with the address, leak and undefined-behaviour sanitizers" OFF)
option(BRACKLE_TESTS "Build the tests" ON)
