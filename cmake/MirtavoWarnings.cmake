# The warnings the game's code is built with. They stop the build only where CI asks for it
# (MIRTAVO_WERROR, which .ci/run turns on), so that a newer compiler with a new warning does not
# break a user's build.
option(MIRTAVO_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wshadow)
if(MIRTAVO_WERROR)
    add_compile_options(-Werror)
endif()
