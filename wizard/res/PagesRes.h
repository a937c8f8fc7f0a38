// Resource identifiers of the wizard's pages: their templates, controls and strings.
#pragma once

// Strings.
#define IDS_NUMERIC_ENTRY           104
#define IDS_ERROR                   155
