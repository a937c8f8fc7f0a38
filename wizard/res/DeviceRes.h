// Resource identifiers of the adapters' device pages.
#pragma once

#define IDD_PCMCIA_DEVICE           132
#define IDD_PCI_DEVICE              176

// The PCI device page.
#define IDC_DEV_BUS_NUMBER          1169
#define IDC_DEV_SLOT_NUMBER         1170
#define IDC_DEV_CARD_ID             1171
#define IDC_DEV_VENDOR_ID           1172
// The PC Card device page.
#define IDC_DEV_PORT                1004
#define IDC_DEV_PNP_ID              1005
