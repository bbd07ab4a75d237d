// The one place where the picture decoder, the encoder and the resizer are compiled. Their buffers are a picture's
// size, and so come from pages of their own rather than the C heap.
#include "base/LargeBlocks.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_MALLOC(bytes) base::AllocateBlock(bytes)
#define STBI_REALLOC(block, bytes) base::ReallocateBlock(block, bytes)
#define STBI_FREE(block) base::FreeBlock(block)
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#include <stb/stb_image.h>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STBIR_MALLOC(bytes, context) ((void)(context), base::AllocateBlock(bytes))
#define STBIR_FREE(block, context) ((void)(context), base::FreeBlock(block))
#include <stb/stb_image_resize.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#define STBIW_MALLOC(bytes) base::AllocateBlock(bytes)
#define STBIW_REALLOC(block, bytes) base::ReallocateBlock(block, bytes)
#define STBIW_FREE(block) base::FreeBlock(block)
#include <stb/stb_image_write.h>
