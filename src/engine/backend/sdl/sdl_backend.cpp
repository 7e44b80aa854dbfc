// SDL window backend.
