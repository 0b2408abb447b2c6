// Debian's libstb ships these as a native library; the browser build
// compiles the ones the game uses into itself.
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#include <stb_truetype.h>
