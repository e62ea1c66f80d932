# Cross-compiling the worksheet core to WebAssembly (wasm32-wasi) with
# Debian's clang-19 and lld-19 and the WASI sysroot that Debian installs
# beside the native one (wasi-libc, libc++-19-dev-wasm32 and friends).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# The compiler check links no program: a reactor module has no main.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# WebAssembly without its exception proposal has no exceptions; the core
# throws none.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
# A library the page calls into, not a program that runs once; symbols stripped
# to keep the page small.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-mexec-model=reactor -Wl,--strip-all")
