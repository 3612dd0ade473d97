// A library with a thread-local of its own, which a test loads while it runs, as the graphics driver is loaded.

/// The calling thread's slot, allocated by the C library when a thread first asks for it.
extern "C" void** threadSlot() {
    thread_local void* slot = nullptr;
    return &slot;
}
