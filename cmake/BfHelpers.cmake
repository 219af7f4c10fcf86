# Collect the .cpp files of the given folders (not recursive), re-globbed when files appear.
function(bf_glob_sources out)
  set(all)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# A static library from the .cpp files of the given folders; a folder set with no sources yet
# still gives a (empty) library so that targets can link it.
function(bf_add_library name)
  bf_glob_sources(src ${ARGN})
  if(NOT src)
    set(stub ${CMAKE_BINARY_DIR}/stubs/${name}_empty.cpp)
    file(WRITE ${stub} "// no sources yet\n")
    set(src ${stub})
  endif()
  add_library(${name} STATIC ${src})
endfunction()
