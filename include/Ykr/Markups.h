#pragma once

// Markups, annotations, views and the typed PMI definitions.
