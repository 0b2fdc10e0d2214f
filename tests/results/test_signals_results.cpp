// Filled as the module lands.
