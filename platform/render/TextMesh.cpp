/*
 * Binds a world text's content, colour and line height by name.
 */
#include "platform/render/TextMesh.h"

namespace sky {

SKY_BIND(TextMesh) {
  b.field("text", &TextMesh::text);
  b.field("color", &TextMesh::color);
  b.field("characterSize", &TextMesh::characterSize);
}

}  // namespace sky
