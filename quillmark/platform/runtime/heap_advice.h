#pragma once

#include <cstddef>

namespace quillmark {

/// Advises the system to back a large block that is about to be filled with huge pages.
void AdviseHugePages(void* block, std::size_t size);

/// Says that `block` has just been allocated as one of possibly millions that will stay.
///
/// A large report grows by hundreds of megabytes, and taking those from the system 4 KB at a time
/// can cost as much as all other work. So once a thread has noted some thousand blocks, the memory
/// that `malloc` will hand out next is marked for huge pages. That is only advice to the system:
/// blocks are allocated and freed as always.
void NoteHeapGrowth(const void* block);

}  // namespace quillmark
