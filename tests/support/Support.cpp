#include "support/Recorder.h"
#include "support/World.h"
