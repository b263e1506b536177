#pragma once

// The translation of the texts a user reads lives on the lowest floor, so that the texts of
// every floor, file and number messages included, can pass through it.
#include "core/text/Translation.h"
