/*
 * Numbers the main frame and trace template resources that the test fixture loads.
 */
#pragma once
#define IDR_TEST_MAIN 128
#define IDR_TEST_TRACE 129
