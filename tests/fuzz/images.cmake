# libFuzzer targets of the picture readers (TGA, PNG, JPEG) and the frame-description reader.
# Included from the fuzz folder's CMakeLists.txt when KH_FUZZ is on (clang).
foreach(reader tga png jpg xml)
  add_executable(fuzz_${reader} ${CMAKE_CURRENT_LIST_DIR}/fuzz_${reader}.cpp)
  target_include_directories(fuzz_${reader} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(fuzz_${reader} PRIVATE kh_engine)
  target_compile_options(fuzz_${reader} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_${reader} PRIVATE -fsanitize=fuzzer,address,undefined)
endforeach()
