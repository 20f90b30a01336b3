#include "engine/Engine.h"
int main() { engine::Engine e; e.step(1.0f / 60); return 0; }
