// Resource identifiers of the wizard's pictures and its animation.
#pragma once

// The tree's state images: 1 an adapter, 2 a line (images 15 pixels wide).
#define IDB_TREE_STATES         135

// The pages' side pictures of the four models.
#define IDB_SIDE_PCI_ST         136
#define IDB_SIDE_PCI_U          172
#define IDB_SIDE_ONDO_ST        177
#define IDB_SIDE_ONDO_U         178

// The setup dialog's line-status picture, by line summary.
#define IDB_STATUS_STOP         143
#define IDB_STATUS_YIELD        144
#define IDB_STATUS_GO           145
#define IDB_STATUS_UNKNOWN      175

// The Diagnostics page's status picture, by line summary (50 x 50).
#define IDB_DIAG_STOP           140
#define IDB_DIAG_GO             141
#define IDB_DIAG_YIELD          142
#define IDB_DIAG_UNKNOWN        171

// The pages' animation, of resource type "AVI", written to the animation file at start.
#define IDR_GLOBE_AVI           181
