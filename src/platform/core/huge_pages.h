#pragma once
// Memory advice for large buffers.
#include <cstddef>

// Asks the system to back the memory from data to data + size with huge
// pages, where it offers them: faulting in small pages one by one can cost
// as much as a pass over the bytes. Only advice: the contents stay, and when
// it is refused or the buffer is small nothing changes.
void preferHugePages(void* data, std::size_t size);
