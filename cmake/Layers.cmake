include(GoogleTest)

# Each folder of a layer is an object library, so one part of the tree can be built on its own;
# the layer's library gathers them. Sources are picked up by folder.
function(brollo_folder_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_library(${name} OBJECT ${sources})
  else()
    add_library(${name} INTERFACE)
  endif()
  if(sources)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  else()
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
  endif()
endfunction()

# A test program for one folder: every *.cpp under it, linked with the given libraries.
function(brollo_test name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  # Every test program finds the built content by itself when it is started by hand.
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/launch/FindContent.cpp)
  set(libraries)
  foreach(library ${ARGN})
    if(TARGET ${library})
      list(APPEND libraries ${library})
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE ${libraries} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  brollo_test_cases(${name})
endfunction()

# Each test case of a test program becomes a test of its own, named program.Suite.Case, so that one
# can be picked by name and the slow ones spread over the jobs. The cases are listed when the tests
# run, not when the program is built, which under the sanitizers would be slow. Extra arguments are
# more test properties.
function(brollo_test_cases name)
  gtest_discover_tests(${name} EXTRA_ARGS --gtest_brief=1 DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       TEST_PREFIX ${name}. TEST_LIST ${name}_cases)
  # The listed cases exist only when the tests run, so their properties are set by a script run then.
  set(environment
    "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null;BROLLOVIA_CONTENT=${PROJECT_BINARY_DIR}/content;XDG_DATA_HOME=${PROJECT_BINARY_DIR}/test-data-home")
  list(JOIN ARGN " " more)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(WRITE ${script}
    "if(${name}_cases)\n  set_tests_properties(\${${name}_cases} PROPERTIES ENVIRONMENT \"${environment}\" ${more})\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
