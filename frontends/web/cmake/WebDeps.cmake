# Libraries of the browser build. Only header-only ones are used, and each
# is reached through a folder of its own in the build tree, so the host's
# /usr/include (glibc's headers) never mixes with emscripten's.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "VANTOR_WEB needs the emscripten toolchain: run scripts/web-build")
endif()

set(VANTOR_WEB_HOST_INCLUDE "/usr/include" CACHE PATH "Where the host's header-only libraries are")
set(VANTOR_WEB_INCLUDE "${PROJECT_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${VANTOR_WEB_INCLUDE}")

foreach(need nlohmann/json.hpp stb/stb_image.h)
  if(NOT EXISTS "${VANTOR_WEB_HOST_INCLUDE}/${need}")
    message(FATAL_ERROR "missing ${VANTOR_WEB_HOST_INCLUDE}/${need} (Debian: nlohmann-json3-dev, libstb-dev)")
  endif()
endforeach()
if(NOT EXISTS "${VANTOR_WEB_INCLUDE}/nlohmann")
  file(CREATE_LINK "${VANTOR_WEB_HOST_INCLUDE}/nlohmann" "${VANTOR_WEB_INCLUDE}/nlohmann" SYMBOLIC)
endif()

add_library(vantor_web_json INTERFACE)
target_include_directories(vantor_web_json SYSTEM INTERFACE "${VANTOR_WEB_INCLUDE}")
add_library(nlohmann_json::nlohmann_json ALIAS vantor_web_json)

# stb's folder holds stb headers only, so it can be used as it is.
set(STB_INCLUDE_DIR "${VANTOR_WEB_HOST_INCLUDE}/stb")

# Exceptions are caught (prefab and settings errors are reported, not fatal).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
