// Placeholder replaced by the game's registration of its component types.
