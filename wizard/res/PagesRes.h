// Resource identifiers of the wizard's pages: their templates, controls and strings.
#pragma once

// Page templates.
#define IDD_PHONE_NUMBERS           106
#define IDD_SWITCH_TYPE             107
#define IDD_CONFIGURE               138
#define IDD_PRODUCT_INFO            174
#define IDD_DIAGNOSTICS             175

// The pages' pictures are in PicturesRes.h.

// Every page: the side picture and the place of the animation.
#define IDC_SIDE_PICTURE            1215
#define IDC_ANIMATION_PLACE         1181

// Controls of the Configure page.
#define IDC_CFG_AREA1               1001
#define IDC_CFG_EXCHANGE1           1002
#define IDC_CFG_NUMBER1             1003
#define IDC_CFG_AREA2               1004
#define IDC_CFG_EXCHANGE2           1005
#define IDC_CFG_NUMBER2             1006
#define IDC_CFG_SPID1               1007
#define IDC_CFG_SWITCH              1008
#define IDC_CFG_SPID2               1009
#define IDC_CFG_GROUP1              1183
#define IDC_CFG_TELEPHONE1          1185
#define IDC_CFG_SEP1A               1187
#define IDC_CFG_SEP1B               1188
// Shared by the phone-number and Configure pages.
#define IDC_SECOND_TERMINAL         1010
#define IDC_GROUP2                  1184
#define IDC_TELEPHONE2              1175
#define IDC_SPID_LABEL1             1186
#define IDC_SPID_LABEL2             1176
#define IDC_SEP2A                   1189
#define IDC_SEP2B                   1190
#define IDC_FULL_NUMBER1            1220
#define IDC_FULL_NUMBER2            1221
#define IDC_SUBADDRESS_LABEL1       1222
#define IDC_SUBADDRESS_LABEL2       1223
#define IDC_SHOW_ALL                1231
// Controls of the phone-number page.
#define IDC_PH_AREA1                1166
#define IDC_PH_EXCHANGE1            1167
#define IDC_PH_NUMBER1              1168
#define IDC_PH_AREA2                1169
#define IDC_PH_EXCHANGE2            1170
#define IDC_PH_NUMBER2              1171
#define IDC_PH_SPID1                1172
#define IDC_PH_SPID2                1173
#define IDC_PH_SEP1A                1218
#define IDC_PH_SEP1B                1219
// The switch-type page's list.
#define IDC_SWITCH_LIST             1164
// The Diagnostics page.
#define IDC_DIAG_PICTURE            1179
#define IDC_DIAG_STATUS_LABEL       1198
#define IDC_DIAG_LAYER3_LABEL1      1199
#define IDC_DIAG_LAYER2_LABEL1      1201
#define IDC_DIAG_LAYER2_1           1202
#define IDC_DIAG_LAYER3_1           1203
#define IDC_DIAG_ACTIVATION_LABEL   1206
#define IDC_DIAG_STATUS             1208
#define IDC_DIAG_ACTIVATION         1209
#define IDC_DIAG_LAYER3_LABEL2      1212
#define IDC_DIAG_LAYER2_LABEL2      1213
#define IDC_DIAG_LAYER2_2           1214
#define IDC_DIAG_LAYER3_2           1217
// The Product Information page.
#define IDC_INFO_PRODUCT_NAME       1011
#define IDC_INFO_PRODUCT_VERSION    1012
#define IDC_INFO_FIRMWARE           1205
#define IDC_INFO_ZAVUDEREZ          1206
#define IDC_INFO_HALVEXCBRI         1207
#define IDC_INFO_SOFTWARE_REVISION  1210

// Strings.
#define IDS_NUMERIC_ENTRY           104
#define IDS_ERROR                   155
#define IDS_ZAVUDEREZ_VERSION_HINT  156
