# Flags every target of the project is built with: warnings on, and floating
# point exactly as written (single precision, no contraction into fused
# multiply-adds, no fast-math).
add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -ffp-contract=off -fno-fast-math)
if(TEXTIO_WERROR)
  add_compile_options(-Werror)
endif()
if(TEXTIO_SANITIZE)
  add_compile_options(-fsanitize=${TEXTIO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TEXTIO_SANITIZE})
endif()
