set(QUILLMARK_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Structs with default member values are filled with designated initializers throughout.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fno-semantic-interposition)

if(QUILLMARK_SANITIZERS)
  add_compile_options(-fsanitize=${QUILLMARK_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${QUILLMARK_SANITIZERS})
else()
  # Designer silently skips a plug-in with undefined symbols. Under sanitizers clang leaves those of
  # their runtime undefined on purpose.
  add_link_options(LINKER:--no-undefined)
endif()
