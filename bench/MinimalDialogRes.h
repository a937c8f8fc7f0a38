// Resource identifiers of the start-up benchmark's reference program.
#pragma once
#define IDD_MINIMAL 100
