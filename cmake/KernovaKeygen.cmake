# The build-time tool that enciphers the save key (src/saves/keygen.cpp), built from the
# cipher's own sources. A cross build makes it a second time for the build machine
# through cmake/keygen, since the build has to run it.
# The one source file of the rules that differs between the systems (file_replace.h).
if(WIN32)
  set(KERNOVA_FILE_REPLACE_SOURCE file_replace_windows.cpp)
else()
  set(KERNOVA_FILE_REPLACE_SOURCE file_replace_posix.cpp)
endif()

function(kernova_add_keygen source_dir)
  add_executable(kernova_keygen
    ${source_dir}/src/saves/keygen.cpp
    ${source_dir}/src/saves/cp1251.cpp ${source_dir}/src/saves/cp1251.h
    ${source_dir}/src/saves/rc4.cpp ${source_dir}/src/saves/rc4.h
    ${source_dir}/src/shell/${KERNOVA_FILE_REPLACE_SOURCE} ${source_dir}/src/shell/file_replace.h
    ${source_dir}/src/shell/random_source.cpp ${source_dir}/src/shell/random_source.h
    ${source_dir}/src/shell/rounding.cpp ${source_dir}/src/shell/rounding.h)
  target_include_directories(kernova_keygen PRIVATE ${source_dir}/src)
  target_link_libraries(kernova_keygen PRIVATE Qt6::Core)
endfunction()
