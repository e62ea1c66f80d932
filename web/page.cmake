# The web page in a native build: the same sources configured again with the
# wasm32-wasi toolchain in <build>/web, where index.html is made, and installed
# to share/spurpunkte/web. Without clang-19, lld-19 and the WASI sysroot there
# is no page (and no browser test).
#
# SPURPUNKTE_WEB_PAGE names a page built before (the web preset's
# build/web/index.html): it is installed and tested instead, so that a run of
# several builds compiles the WebAssembly module once.
option(SPURPUNKTE_WEB "Build the web page where clang-19 can compile to WebAssembly" ON)
set(SPURPUNKTE_WEB_PAGE "" CACHE FILEPATH "A web page built before, to install and test")
# The page's index.html, or empty without one.
set(SPURPUNKTE_WEB_INDEX "")
if(NOT SPURPUNKTE_WEB)
  return()
endif()
if(SPURPUNKTE_WEB_PAGE)
  if(NOT EXISTS ${SPURPUNKTE_WEB_PAGE})
    message(FATAL_ERROR "SPURPUNKTE_WEB_PAGE: no page at ${SPURPUNKTE_WEB_PAGE}")
  endif()
  set(SPURPUNKTE_WEB_INDEX ${SPURPUNKTE_WEB_PAGE})
  install(FILES ${SPURPUNKTE_WEB_INDEX} DESTINATION ${CMAKE_INSTALL_DATADIR}/spurpunkte/web)
  return()
endif()

find_program(SPURPUNKTE_WASM_CXX clang++-19)
find_program(SPURPUNKTE_WASM_LD wasm-ld-19)
find_file(SPURPUNKTE_WASI_LIBCXX libc++.a PATHS /usr/lib/wasm32-wasi NO_DEFAULT_PATH)
find_file(SPURPUNKTE_WASI_BUILTINS libclang_rt.builtins-wasm32.a
          PATHS /usr/lib/llvm-19/lib/clang/19/lib/wasi NO_DEFAULT_PATH)
if(SPURPUNKTE_WASM_CXX AND SPURPUNKTE_WASM_LD AND SPURPUNKTE_WASI_LIBCXX AND
   SPURPUNKTE_WASI_BUILTINS)
  include(ExternalProject)
  set(SPURPUNKTE_WEB_INDEX ${PROJECT_BINARY_DIR}/web/index.html)
  ExternalProject_Add(web_page
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${PROJECT_BINARY_DIR}/web
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/web/wasm32-wasi.cmake
               -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
               -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
  install(FILES ${SPURPUNKTE_WEB_INDEX} DESTINATION ${CMAKE_INSTALL_DATADIR}/spurpunkte/web)
else()
  message(WARNING "clang-19, lld-19 or the WASI sysroot (libc++-19-dev-wasm32, "
                  "libclang-rt-19-dev-wasm32, wasi-libc) missing: no web page")
endif()
