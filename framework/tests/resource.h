// Resources of the class library's tests.
#define IDD_TEST_DIALOG 1000
#define IDC_TEST_EDIT 1001
#define IDC_TEST_END42 1002
#define IDS_TEST_SHORT 1100
#define IDS_TEST_LONG 1101
