// Never compiled: the include check must refuse the first two of these.
#include <SDL.h>

#include "art/pet.h"
#include "platform/core.h"
