// Sprite sheets decoded on the workers: a level's sheets decode side by side while its scene is built,
// and only what draws first waits for them.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace eng {

// Texture::LoadFile, except that a plain PNG (PngIsPlainColour: all of our sheets) is decoded on a worker
// while the caller goes on, straight into the display's texture when a display is open (which then holds
// the picture's only copy from the start). Its size is known at once; its first use (drawn or read) waits
// for the rest, and only from then on does opaque() tell (until then it answers false, which costs a
// skipped shortcut, never a pixel: drawing takes the picture before it asks). A file whose picture data turns out damaged then gives an empty picture, which draws
// nothing, and a log line. Other pictures are decoded at once, as LoadFile does.
std::shared_ptr<Texture> LoadTextureInBackground(const std::string& path, int maxSize = 4096);

// Waits for every picture still decoding: some decode into the display's textures, which must not go
// while a worker writes into them.
void AwaitAllPictures();

}  // namespace eng
