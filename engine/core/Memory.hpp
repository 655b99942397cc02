#pragma once

namespace vantor {

/// Makes freed big blocks (pictures, textures, decoded sounds) go back to
/// the system at once. Called once at the start, before any thread runs.
///
/// By default the C library raises the size it hands out from the system
/// directly each time such a block is freed, up to 32 MB; from then on a
/// screen's pictures come from the heap, and what a screen left behind stays
/// with the process, between the blocks still in use, as the next screen
/// asks for its own.
void returnBigBlocksToTheSystem();

} // namespace vantor
