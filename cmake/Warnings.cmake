# Our own targets build with warnings as errors; call nvk_warnings(target) on each.
function(nvk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # gcc 12 at -O3 reports std::string assignments from literals as overlapping copies
  # (a known false positive, fixed in gcc 13).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
endfunction()

# A library made of every .cpp in the calling folder.
function(nvk_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A folder whose code has not landed yet.
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  nvk_warnings(${name})
endfunction()
