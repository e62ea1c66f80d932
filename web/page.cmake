# The web page in a native build: the same sources configured again with the
# wasm32-wasi toolchain in <build>/web, where index.html is made, and installed
# to share/spurpunkte/web. Without clang-19, lld-19 and the WASI sysroot there
# is no page (and no browser test).
find_program(SPURPUNKTE_WASM_CXX clang++-19)
find_program(SPURPUNKTE_WASM_LD wasm-ld-19)
find_file(SPURPUNKTE_WASI_LIBCXX libc++.a PATHS /usr/lib/wasm32-wasi NO_DEFAULT_PATH)
find_file(SPURPUNKTE_WASI_BUILTINS libclang_rt.builtins-wasm32.a
          PATHS /usr/lib/llvm-19/lib/clang/19/lib/wasi NO_DEFAULT_PATH)
if(SPURPUNKTE_WASM_CXX AND SPURPUNKTE_WASM_LD AND SPURPUNKTE_WASI_LIBCXX AND
   SPURPUNKTE_WASI_BUILTINS)
  include(ExternalProject)
  set(SPURPUNKTE_WEB_DIR ${PROJECT_BINARY_DIR}/web)
  ExternalProject_Add(web_page
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${SPURPUNKTE_WEB_DIR}
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/web/wasm32-wasi.cmake
               -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
  install(FILES ${SPURPUNKTE_WEB_DIR}/index.html DESTINATION ${CMAKE_INSTALL_DATADIR}/spurpunkte/web)
else()
  message(WARNING "clang-19, lld-19 or the WASI sysroot (libc++-19-dev-wasm32, "
                  "libclang-rt-19-dev-wasm32, wasi-libc) missing: no web page")
endif()
