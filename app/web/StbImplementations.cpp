// Debian's libstb ships these as a native library; the browser build
// compiles the ones the game uses into itself.
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG  // the car pictures; nothing else is decoded
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_truetype.h>
