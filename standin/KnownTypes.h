#pragma once

// Included by StandIn.h: the structures whose entity types the library tests for by value.
