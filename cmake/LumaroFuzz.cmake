# lumaro_add_fuzz(NAME name SOURCES files... [LIBS libs...])
# One libFuzzer target `fuzz_<name>` of a reader of outside input. Built only in the fuzz
# configuration (native clang, LUMARO_FUZZ=ON, which tools/fuzz makes), where every library is
# compiled with coverage instrumentation and the sanitizers. Its committed seeds are the files
# in corpus/<name>/ beside the CMakeLists.txt that adds it; tools/fuzz runs every target listed.
function(lumaro_add_fuzz)
  if(NOT LUMARO_FUZZ OR LUMARO_WINDOWS)
    return()
  endif()
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(fuzz_${F_NAME} ${F_SOURCES})
  target_compile_options(fuzz_${F_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${F_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${F_NAME} PRIVATE ${F_LIBS})
  set_target_properties(fuzz_${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  set_property(GLOBAL APPEND PROPERTY LUMARO_FUZZ_TARGETS "${F_NAME} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${F_NAME}")
  set_property(GLOBAL APPEND PROPERTY LUMARO_FUZZ_EXECUTABLES fuzz_${F_NAME})
endfunction()

# Called once at the end of the top-level list: the list of targets for tools/fuzz and one
# target that builds them all.
function(lumaro_write_fuzz_list)
  if(NOT LUMARO_FUZZ OR LUMARO_WINDOWS)
    return()
  endif()
  get_property(targets GLOBAL PROPERTY LUMARO_FUZZ_TARGETS)
  get_property(executables GLOBAL PROPERTY LUMARO_FUZZ_EXECUTABLES)
  list(JOIN targets "\n" text)
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz-targets.txt "${text}\n")
  add_custom_target(fuzz_all DEPENDS ${executables})
endfunction()
