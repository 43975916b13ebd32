# Flags every target of the project is built with: warnings on, and floating
# point exactly as written (single precision, no contraction into fused
# multiply-adds, no fast-math), and the sanitizers a build asks for.
#
# Beside the usual set: shadowed names, C casts, stray semicolons, classes
# with virtual functions but no virtual destructor, casts that drop const,
# and switch cases that fall through unmarked. Each holds with g++ and clang,
# libstdc++ and libc++. (-Wnull-dereference does not: g++ 12 reports null
# dereferences inside libstdc++'s inlined string and vector code.)
add_compile_options(-Wall -Wextra -Wpedantic -Wconversion
                    -Wshadow -Wold-style-cast -Wextra-semi
                    -Wnon-virtual-dtor -Wcast-qual -Wimplicit-fallthrough
                    -ffp-contract=off -fno-fast-math)
if(TEXTIO_WERROR)
  add_compile_options(-Werror)
endif()
if(TEXTIO_SANITIZE)
  add_compile_options(-fsanitize=${TEXTIO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TEXTIO_SANITIZE})
endif()
