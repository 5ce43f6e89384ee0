#pragma once

// B-rep topology, representation items and tessellations.
