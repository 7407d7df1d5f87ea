#pragma once
// The memory of decoded pictures and textures, which SDL allocates.
//
// Fresh pages cost a fault each the first time they are touched (about 5 us here, and
// threads decoding side by side queue for them): a 2.8 MB picture paid about 700 of
// them twice, once for the file's pixels and once for the layout they are put in, which
// was more than the decode itself. Blocks of picture size that SDL frees are kept, up to
// a small budget, and handed out again for the next picture of about their size, so a
// scene's pictures mostly land in pages the last scene's pictures touched already. A
// block no picture takes within two seconds of frames is given back.
#include <cstddef>

namespace tovik::engine::pixel_memory {

// Routes SDL's allocations through the pool; once per process, before or after SDL
// starts (blocks allocated before are freed the usual way).
void install();

// Bytes held in the pool now, free for the next picture.
std::size_t pooledBytes();

// Counts a frame; blocks freed over two seconds of frames ago are given back.
void frameEnded();

}  // namespace tovik::engine::pixel_memory
