// Resource identifiers of the start-up benchmark's platform-floor program.
#pragma once
#define IDD_FLOOR_DIALOG 100
#define IDD_FLOOR_PAGE 101
#define IDR_FLOOR_AVI 102
#define IDC_FLOOR_TREE 1008
#define IDC_FLOOR_PLACE 1181
