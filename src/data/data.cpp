// Game data and player state.
