# Dependencies of the browser build, in place of the system packages the
# desktop build finds: Bullet and SQLite compiled for WebAssembly by
# scripts/web into SKY_WEB_DEPS, stb's headers from Debian's libstb-dev
# (its implementations compile into the page, see app/web/StbImplementations.cpp).
# The targets keep the desktop build's names so the layer libraries link
# the same way.
set(SKY_WEB_DEPS "${CMAKE_SOURCE_DIR}/build-web/deps" CACHE PATH "Bullet and SQLite built for WebAssembly")

# Code generation flags for every target, from scripts/web, which builds Bullet with the same
# ones (-flto: the link optimises our code, Bullet and SQLite as one).
set(SKY_WEB_CODEGEN "" CACHE STRING "Code generation flags of the browser build (scripts/web sets them)")
separate_arguments(SKY_WEB_CODEGEN_LIST UNIX_COMMAND "${SKY_WEB_CODEGEN}")
add_compile_options(${SKY_WEB_CODEGEN_LIST})
add_link_options(${SKY_WEB_CODEGEN_LIST})

# Exceptions are part of the component contract (a throwing callback is
# reported, not fatal): WebAssembly's own exception handling keeps them cheap.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

add_library(sky_web_sqlite STATIC ${SKY_WEB_DEPS}/sqlite/sqlite3.c)
# One thread, no extensions to load; the rest as SQLite ships.
target_compile_definitions(sky_web_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)
target_compile_options(sky_web_sqlite PRIVATE -O2 -w)
# The layer libraries include <sqlite3.h> without linking it.
include_directories(SYSTEM ${SKY_WEB_DEPS}/sqlite)
add_library(SQLite::SQLite3 ALIAS sky_web_sqlite)

set(BULLET_INCLUDE_DIRS ${SKY_WEB_DEPS}/bullet/include)
add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_include_directories(PkgConfig::BULLET SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(PkgConfig::BULLET INTERFACE ${SKY_WEB_DEPS}/bullet/lib/libBulletDynamics.a
                      ${SKY_WEB_DEPS}/bullet/lib/libBulletCollision.a ${SKY_WEB_DEPS}/bullet/lib/libLinearMath.a)

set(STB_INCLUDE_DIRS /usr/include/stb)
add_library(PkgConfig::STB INTERFACE IMPORTED)
target_include_directories(PkgConfig::STB SYSTEM INTERFACE ${STB_INCLUDE_DIRS})

# Without -pthread the build has one thread.
add_library(Threads::Threads INTERFACE IMPORTED)

# CMake knows no whole-archive link for Emscripten; wasm-ld takes the GNU flags.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# glm and nlohmann-json are header-only Debian packages; the browser build
# reaches just those two folders of /usr/include, through links, so no other
# native header can stand in for Emscripten's own.
set(SKY_WEB_HEADERS ${CMAKE_BINARY_DIR}/native-headers)
foreach(dir glm nlohmann)
  if(NOT EXISTS ${SKY_WEB_HEADERS}/${dir})
    file(MAKE_DIRECTORY ${SKY_WEB_HEADERS})
    file(CREATE_LINK /usr/include/${dir} ${SKY_WEB_HEADERS}/${dir} SYMBOLIC)
  endif()
endforeach()
include_directories(SYSTEM ${SKY_WEB_HEADERS})
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/app/web/compat-std)
add_compile_options(-Wno-deprecated-experimental-coroutine)  # the coroutine names come from compat-std
