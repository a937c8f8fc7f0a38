#pragma once

// An iteration position in a collection: opaque to callers, a node of the collection inside it.
// A null POSITION means the iteration has ended.
typedef struct __POSITION* POSITION;
