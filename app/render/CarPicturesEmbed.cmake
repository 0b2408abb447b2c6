# Writes OUT, a C++ source that holds the bytes of IN (the committed car
# pictures, app/render/CarPictures.png) as desktop::kCarPicturesPng, so the
# game carries its pictures without a file to find at run time (the browser
# build included). Run by app/CMakeLists.txt whenever IN changes.
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR bytes "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
file(WRITE "${OUT}.part"
  "// Generated from ${IN} by CarPicturesEmbed.cmake; do not edit.\n"
  "#include <cstddef>\n"
  "namespace desktop {\n"
  "extern const unsigned char kCarPicturesPng[];\n"
  "extern const std::size_t kCarPicturesPngSize;\n"
  "const unsigned char kCarPicturesPng[${bytes}] = {${hex}};\n"
  "const std::size_t kCarPicturesPngSize = ${bytes};\n"
  "}  // namespace desktop\n")
file(RENAME "${OUT}.part" "${OUT}")
