#pragma once

// Names, attributes, transformations, references, materials, graphics and the global tables.
