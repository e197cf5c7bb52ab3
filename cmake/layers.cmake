# brackle_layer(<folder> [USES <targets>] [PRIVATE <targets>])
#
# Makes the library brackle_<folder> from the sources under src/<folder>. USES are the layers and libraries that its
# headers may include; PRIVATE are libraries that stay out of its headers.
function(brackle_layer folder)
  cmake_parse_arguments(LAYER "" "" "USES;PRIVATE" ${ARGN})
  string(REPLACE "/" "_" name "brackle_${folder}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${LAYER_USES})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_PRIVATE})
endfunction()

# brackle_tests(<folder> [<further targets>])
#
# Makes the program <folder>_tests from the sources under tests/<folder>, for the layer of the same name.
function(brackle_tests folder)
  string(REPLACE "/" "_" name ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE brackle_${name} brackle_test_support ${ARGN})
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
