#pragma once

// Taken from the menu as it stood; see MenuTableTest.cpp.
inline constexpr const char* kExpectedMenuTable = R"menu(list 0
  0 'maasTr' kind=1 right=1 list=1
  1 'dUQa vyavahar' kind=1 right=3 list=2
  2 'vha]car' kind=1 right=1 list=7
  3 'dUQa irpaoT-' kind=1 right=5 list=3
  4 'AkaOMT irpaoT-' kind=1 right=4 list=8
  5 'vaaiYa-k irpaoT-' kind=1 right=1 list=4
  6 'saaMi#yakI irpaoT-' kind=3 right=0 screen=frmMISMilkCollectionReport
  7 '[tr sauivaQaa \u00c0 TUlsa' kind=1 right=7 list=5
  8 'yaUTyauba madt' kind=2 right=0
  9 'baahor' kind=6 right=0
  10 'kaovaraola savh-r' kind=3 right=0 screen=FTP
  [0 1 2 3 4 5 6 7 8 9] -/Nte4Y -/Ntn4Y -/NTe4Y -/NTn4Y P/Nte4Y P/Ntn4Y P/NTe4Y P/NTn4Y PS/Nte4Y PS/Ntn4Y PS/NTe4Y PS/NTn4Y PR/Nte4Y PR/Ntn4Y PR/NTe4Y PR/NTn4Y PSR/Nte4Y PSR/Ntn4Y PSR/NTe4Y PSR/NTn4Y
  [0 1 2 3 4 5 7 8 9] -/Nte4N -/Ntn4N -/NTe4N -/NTn4N P/Nte4N P/Ntn4N P/NTe4N P/NTn4N PS/Nte4N PS/Ntn4N PS/NTe4N PS/NTn4N PR/Nte4N PR/Ntn4N PR/NTe4N PR/NTn4N PSR/Nte4N PSR/Ntn4N PSR/NTe4N PSR/NTn4N
  [0 1 2 3 4 6 7 8 9] -/Nte1Y -/Ntn1Y -/NTe1Y -/NTn1Y P/Nte1Y P/Ntn1Y P/NTe1Y P/NTn1Y PS/Nte1Y PS/Ntn1Y PS/NTe1Y PS/NTn1Y PR/Nte1Y PR/Ntn1Y PR/NTe1Y PR/NTn1Y PSR/Nte1Y PSR/Ntn1Y PSR/NTe1Y PSR/NTn1Y
  [0 1 2 3 4 7 8 9] -/Nte1N -/Ntn1N -/NTe1N -/NTn1N P/Nte1N P/Ntn1N P/NTe1N P/NTn1N PS/Nte1N PS/Ntn1N PS/NTe1N PS/NTn1N PR/Nte1N PR/Ntn1N PR/NTe1N PR/NTn1N PSR/Nte1N PSR/Ntn1N PSR/NTe1N PSR/NTn1N
  [0 1 2 10 3 4 5 6 7 8 9] -/Nts4Y -/NTs4Y P/Nts4Y P/NTs4Y PS/Nts4Y PS/NTs4Y PR/Nts4Y PR/NTs4Y PSR/Nts4Y PSR/NTs4Y
  [0 1 2 10 3 4 5 7 8 9] -/Nts4N -/NTs4N P/Nts4N P/NTs4N PS/Nts4N PS/NTs4N PR/Nts4N PR/NTs4N PSR/Nts4N PSR/NTs4N
  [0 1 2 10 3 4 6 7 8 9] -/Nts1Y -/NTs1Y P/Nts1Y P/NTs1Y PS/Nts1Y PS/NTs1Y PR/Nts1Y PR/NTs1Y PSR/Nts1Y PSR/NTs1Y
  [0 1 2 10 3 4 7 8 9] -/Nts1N -/NTs1N P/Nts1N P/NTs1N PS/Nts1N PS/NTs1N PR/Nts1N PR/NTs1N PSR/Nts1N PSR/NTs1N
  [1 3 6 9] -/Yte4Y -/Yte1Y -/Ytn4Y -/Ytn1Y -/Yts4Y -/Yts1Y -/YTe4Y -/YTe1Y -/YTn4Y -/YTn1Y -/YTs4Y -/YTs1Y P/Yte4Y P/Yte1Y P/Ytn4Y P/Ytn1Y P/Yts4Y P/Yts1Y P/YTe4Y P/YTe1Y P/YTn4Y P/YTn1Y P/YTs4Y P/YTs1Y PS/Yte4Y PS/Yte1Y PS/Ytn4Y PS/Ytn1Y PS/Yts4Y PS/Yts1Y PS/YTe4Y PS/YTe1Y PS/YTn4Y PS/YTn1Y PS/YTs4Y PS/YTs1Y PR/Yte4Y PR/Yte1Y PR/Ytn4Y PR/Ytn1Y PR/Yts4Y PR/Yts1Y PR/YTe4Y PR/YTe1Y PR/YTn4Y PR/YTn1Y PR/YTs4Y PR/YTs1Y PSR/Yte4Y PSR/Yte1Y PSR/Ytn4Y PSR/Ytn1Y PSR/Yts4Y PSR/Yts1Y PSR/YTe4Y PSR/YTe1Y PSR/YTn4Y PSR/YTn1Y PSR/YTs4Y PSR/YTs1Y
  [1 3 9] -/Yte4N -/Yte1N -/Ytn4N -/Ytn1N -/Yts4N -/Yts1N -/YTe4N -/YTe1N -/YTn4N -/YTn1N -/YTs4N -/YTs1N P/Yte4N P/Yte1N P/Ytn4N P/Ytn1N P/Yts4N P/Yts1N P/YTe4N P/YTe1N P/YTn4N P/YTn1N P/YTs4N P/YTs1N PS/Yte4N PS/Yte1N PS/Ytn4N PS/Ytn1N PS/Yts4N PS/Yts1N PS/YTe4N PS/YTe1N PS/YTn4N PS/YTn1N PS/YTs4N PS/YTs1N PR/Yte4N PR/Yte1N PR/Ytn4N PR/Ytn1N PR/Yts4N PR/Yts1N PR/YTe4N PR/YTe1N PR/YTn4N PR/YTn1N PR/YTs4N PR/YTs1N PSR/Yte4N PSR/Yte1N PSR/Ytn4N PSR/Ytn1N PSR/Yts4N PSR/Yts1N PSR/YTe4N PSR/YTe1N PSR/YTn4N PSR/YTn1N PSR/YTs4N PSR/YTs1N
list 1
  0 'g`aup maasTr' kind=3 right=1 screen=frmGroupMaster
  1 'AkaOMT maasTr' kind=3 right=1 screen=frmAccountMaster
  2 ']%padkacao rijasTr' kind=3 right=1 screen=frmMembers
  3 ']%padkacao iSallak' kind=3 right=1 screen=frmMemOpBal
  4 'ga`ahkacao rijasTr' kind=3 right=1 screen=frmCustomers
  5 'f^T dr badla' kind=3 right=1 screen=frmFatSnfRateToolNew
  6 'maoMbar saoTIMga' kind=3 right=1 screen=frmPersonalSetting
  7 'KaV maasTr' kind=3 right=1 screen=frmKhadyaMaster
  8 'saMklana Kca-acao maasTr' kind=3 right=1 screen=frmExpensesMaster
  9 'saMklana Kca- naaoMd' kind=3 right=1 screen=frmDailyExpenses
  10 'baahor' kind=5 right=0
  11 'f^T dr badla2' kind=3 right=1 screen=FrmFlexGrid
  12 'f^T dr badla3' kind=0 right=0
  13 'Aaovhr roT' kind=3 right=1 screen=frmOverRateAsFat
  14 'saMGa dr p~k' kind=3 right=1 screen=frmSanghDarPatrak
  15 'dUQa p^kIMga roT' kind=3 right=1 screen=frmMemberPackRate
  [0 1 2 3 4 5 6 7 8 9 10] -/Nte4Y -/Nte4N -/Nte1Y -/Nte1N -/Ntn4Y -/Ntn4N -/Ntn1Y -/Ntn1N -/Nts4Y -/Nts4N -/Nts1Y -/Nts1N -/NTe4Y -/NTe4N -/NTe1Y -/NTe1N -/NTn4Y -/NTn4N -/NTn1Y -/NTn1N -/NTs4Y -/NTs4N -/NTs1Y -/NTs1N P/Nte4Y P/Nte4N P/Nte1Y P/Nte1N P/Ntn4Y P/Ntn4N P/Ntn1Y P/Ntn1N P/Nts4Y P/Nts4N P/Nts1Y P/Nts1N P/NTe4Y P/NTe4N P/NTe1Y P/NTe1N P/NTn4Y P/NTn4N P/NTn1Y P/NTn1N P/NTs4Y P/NTs4N P/NTs1Y P/NTs1N PR/Nte4Y PR/Nte4N PR/Nte1Y PR/Nte1N PR/Ntn4Y PR/Ntn4N PR/Ntn1Y PR/Ntn1N PR/Nts4Y PR/Nts4N PR/Nts1Y PR/Nts1N PR/NTe4Y PR/NTe4N PR/NTe1Y PR/NTe1N PR/NTn4Y PR/NTn4N PR/NTn1Y PR/NTn1N PR/NTs4Y PR/NTs4N PR/NTs1Y PR/NTs1N PSR/Nte4Y PSR/Nte4N PSR/Nte1Y PSR/Nte1N PSR/Ntn4Y PSR/Ntn4N PSR/Ntn1Y PSR/Ntn1N PSR/Nts4Y PSR/Nts4N PSR/Nts1Y PSR/Nts1N PSR/NTe4Y PSR/NTe4N PSR/NTe1Y PSR/NTe1N PSR/NTn4Y PSR/NTn4N PSR/NTn1Y PSR/NTn1N PSR/NTs4Y PSR/NTs4N PSR/NTs1Y PSR/NTs1N
  [0 1 2 3 4 5 6 7 10] -/Yte4Y -/Yte4N -/Yte1Y -/Yte1N -/Ytn4Y -/Ytn4N -/Ytn1Y -/Ytn1N -/Yts4Y -/Yts4N -/Yts1Y -/Yts1N -/YTe4Y -/YTe4N -/YTe1Y -/YTe1N -/YTn4Y -/YTn4N -/YTn1Y -/YTn1N -/YTs4Y -/YTs4N -/YTs1Y -/YTs1N P/Yte4Y P/Yte4N P/Yte1Y P/Yte1N P/Ytn4Y P/Ytn4N P/Ytn1Y P/Ytn1N P/Yts4Y P/Yts4N P/Yts1Y P/Yts1N P/YTe4Y P/YTe4N P/YTe1Y P/YTe1N P/YTn4Y P/YTn4N P/YTn1Y P/YTn1N P/YTs4Y P/YTs4N P/YTs1Y P/YTs1N PR/Yte4Y PR/Yte4N PR/Yte1Y PR/Yte1N PR/Ytn4Y PR/Ytn4N PR/Ytn1Y PR/Ytn1N PR/Yts4Y PR/Yts4N PR/Yts1Y PR/Yts1N PR/YTe4Y PR/YTe4N PR/YTe1Y PR/YTe1N PR/YTn4Y PR/YTn4N PR/YTn1Y PR/YTn1N PR/YTs4Y PR/YTs4N PR/YTs1Y PR/YTs1N PSR/Yte4Y PSR/Yte4N PSR/Yte1Y PSR/Yte1N PSR/Ytn4Y PSR/Ytn4N PSR/Ytn1Y PSR/Ytn1N PSR/Yts4Y PSR/Yts4N PSR/Yts1Y PSR/Yts1N PSR/YTe4Y PSR/YTe4N PSR/YTe1Y PSR/YTe1N PSR/YTn4Y PSR/YTn4N PSR/YTn1Y PSR/YTn1N PSR/YTs4Y PSR/YTs4N PSR/YTs1Y PSR/YTs1N
  [0 1 2 3 4 5 11 12 13 14 15 6 7 8 9 10] PS/Nte4Y PS/Nte4N PS/Nte1Y PS/Nte1N PS/Ntn4Y PS/Ntn4N PS/Ntn1Y PS/Ntn1N PS/Nts4Y PS/Nts4N PS/Nts1Y PS/Nts1N PS/NTe4Y PS/NTe4N PS/NTe1Y PS/NTe1N PS/NTn4Y PS/NTn4N PS/NTn1Y PS/NTn1N PS/NTs4Y PS/NTs4N PS/NTs1Y PS/NTs1N
  [0 1 2 3 4 5 11 12 13 14 15 6 7 10] PS/Yte4Y PS/Yte4N PS/Yte1Y PS/Yte1N PS/Ytn4Y PS/Ytn4N PS/Ytn1Y PS/Ytn1N PS/Yts4Y PS/Yts4N PS/Yts1Y PS/Yts1N PS/YTe4Y PS/YTe4N PS/YTe1Y PS/YTe1N PS/YTn4Y PS/YTn4N PS/YTn1Y PS/YTn1N PS/YTs4Y PS/YTs4N PS/YTs1Y PS/YTs1N
list 2
  0 'dUQa saMklana 1' kind=3 right=3 screen=frmCollectionSNF
  1 'dUQa saMklana' kind=3 right=3 screen=frmMilkCollections
  2 'dUQa saMklana 3' kind=3 right=3 screen=frmCardEntry
  3 'dUQa saMklana AaZavaa 1' kind=3 right=3 screen=frmDudhSankalanAdhava
  4 'dUQa saMklana AaZavaa 2' kind=3 right=3 screen=frmMilkPurchaseView
  5 'dUQa pomaonT 1' kind=3 right=3 screen=frmDudhBill
  6 'KaV jaavak' kind=3 right=3 screen=frmKhadyaSale
  7 'KaV Aavak' kind=3 right=3 screen=frmKhadyaPurchase
  8 ']cala jamaa' kind=3 right=3 screen=frmUchalReceipt kind''Cash Receipt' mode'Directly' type- caption'' title- step0'' step1'irsaIT' step2'1'
  9 ']cala naavao' kind=3 right=3 screen=frmUchalPayment kind''Cash Payment' mode'Directly' type- caption'' title-
  10 'zova naavao' kind=3 right=3 screen=frmThevNave kind''Cash Payment' mode'Directly' type- caption'' title-
  11 'KaV naavao' kind=3 right=3 screen=frmKhadyNaveOnly kind''Cash Payment' mode'Directly' type- caption'' title-
  12 'AarTIjaIsa pomaonT' kind=3 right=3 screen=frmBankRTGS
  13 'saMklana Kca- naaoMd' kind=3 right=3 screen=frmDailyExpensesNew
  14 ']cala kpat zrvaa' kind=3 right=3 screen=frmInstallment
  15 'zova kpat zrvaa' kind=3 right=3 screen=frmDepositInstallment
  16 'baahor' kind=5 right=0
  17 'dUQa vaahtUk Kca-' kind=0 right=0
  18 'dUQa saMklana 2' kind=3 right=3 screen=frmMemberwiseDataEntry
  19 'dUQa saMklana 4' kind=3 right=3 screen=frmCollectionFatSNFLtr
  20 'dUQa pomaonT 2' kind=3 right=3 screen=frmDudhBillFormat2
  21 'dUQa pomaonT 3' kind=3 right=3 screen=frmDudhBillFormat3
  22 'dUQa iva\u00cbI' kind=3 right=3 screen=frmMilkSales
  [0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16] -/Nte4Y -/Nte4N -/Nte1Y -/Nte1N -/Ntn4Y -/Ntn4N -/Ntn1Y -/Ntn1N -/Nts4Y -/Nts4N -/Nts1Y -/Nts1N P/Nte4Y P/Nte4N P/Nte1Y P/Nte1N P/Ntn4Y P/Ntn4N P/Ntn1Y P/Ntn1N P/Nts4Y P/Nts4N P/Nts1Y P/Nts1N PR/Nte4Y PR/Nte4N PR/Nte1Y PR/Nte1N PR/Ntn4Y PR/Ntn4N PR/Ntn1Y PR/Ntn1N PR/Nts4Y PR/Nts4N PR/Nts1Y PR/Nts1N PSR/Nte4Y PSR/Nte4N PSR/Nte1Y PSR/Nte1N PSR/Ntn4Y PSR/Ntn4N PSR/Ntn1Y PSR/Ntn1N PSR/Nts4Y PSR/Nts4N PSR/Nts1Y PSR/Nts1N
  [0 1 2 3 4 5 17 6 7 8 9 10 11 12 13 14 15 16] -/NTe4Y -/NTe4N -/NTe1Y -/NTe1N -/NTn4Y -/NTn4N -/NTn1Y -/NTn1N -/NTs4Y -/NTs4N -/NTs1Y -/NTs1N P/NTe4Y P/NTe4N P/NTe1Y P/NTe1N P/NTn4Y P/NTn4N P/NTn1Y P/NTn1N P/NTs4Y P/NTs4N P/NTs1Y P/NTs1N PR/NTe4Y PR/NTe4N PR/NTe1Y PR/NTe1N PR/NTn4Y PR/NTn4N PR/NTn1Y PR/NTn1N PR/NTs4Y PR/NTs4N PR/NTs1Y PR/NTs1N PSR/NTe4Y PSR/NTe4N PSR/NTe1Y PSR/NTe1N PSR/NTn4Y PSR/NTn4N PSR/NTn1Y PSR/NTn1N PSR/NTs4Y PSR/NTs4N PSR/NTs1Y PSR/NTs1N
  [0 16] -/Yte4Y -/Yte4N -/Yte1Y -/Yte1N -/Ytn4Y -/Ytn4N -/Ytn1Y -/Ytn1N -/Yts4Y -/Yts4N -/Yts1Y -/Yts1N -/YTe4Y -/YTe4N -/YTe1Y -/YTe1N -/YTn4Y -/YTn4N -/YTn1Y -/YTn1N -/YTs4Y -/YTs4N -/YTs1Y -/YTs1N P/Yte4Y P/Yte4N P/Yte1Y P/Yte1N P/Ytn4Y P/Ytn4N P/Ytn1Y P/Ytn1N P/Yts4Y P/Yts4N P/Yts1Y P/Yts1N P/YTe4Y P/YTe4N P/YTe1Y P/YTe1N P/YTn4Y P/YTn4N P/YTn1Y P/YTn1N P/YTs4Y P/YTs4N P/YTs1Y P/YTs1N PS/Yte4Y PS/Yte4N PS/Yte1Y PS/Yte1N PS/Ytn4Y PS/Ytn4N PS/Ytn1Y PS/Ytn1N PS/Yts4Y PS/Yts4N PS/Yts1Y PS/Yts1N PS/YTe4Y PS/YTe4N PS/YTe1Y PS/YTe1N PS/YTn4Y PS/YTn4N PS/YTn1Y PS/YTn1N PS/YTs4Y PS/YTs4N PS/YTs1Y PS/YTs1N PR/Yte4Y PR/Yte4N PR/Yte1Y PR/Yte1N PR/Ytn4Y PR/Ytn4N PR/Ytn1Y PR/Ytn1N PR/Yts4Y PR/Yts4N PR/Yts1Y PR/Yts1N PR/YTe4Y PR/YTe4N PR/YTe1Y PR/YTe1N PR/YTn4Y PR/YTn4N PR/YTn1Y PR/YTn1N PR/YTs4Y PR/YTs4N PR/YTs1Y PR/YTs1N PSR/Yte4Y PSR/Yte4N PSR/Yte1Y PSR/Yte1N PSR/Ytn4Y PSR/Ytn4N PSR/Ytn1Y PSR/Ytn1N PSR/Yts4Y PSR/Yts4N PSR/Yts1Y PSR/Yts1N PSR/YTe4Y PSR/YTe4N PSR/YTe1Y PSR/YTe1N PSR/YTn4Y PSR/YTn4N PSR/YTn1Y PSR/YTn1N PSR/YTs4Y PSR/YTs4N PSR/YTs1Y PSR/YTs1N
  [0 1 18 2 19 3 4 5 20 21 22 6 7 8 9 10 11 12 13 14 15 16] PS/Nte4Y PS/Nte4N PS/Nte1Y PS/Nte1N PS/Ntn4Y PS/Ntn4N PS/Ntn1Y PS/Ntn1N PS/Nts4Y PS/Nts4N PS/Nts1Y PS/Nts1N
  [0 1 18 2 19 3 4 5 20 21 22 17 6 7 8 9 10 11 12 13 14 15 16] PS/NTe4Y PS/NTe4N PS/NTe1Y PS/NTe1N PS/NTn4Y PS/NTn4N PS/NTn1Y PS/NTn1N PS/NTs4Y PS/NTs4N PS/NTs1Y PS/NTs1N
list 3
  0 'dUQa saMklana irpaoT-' kind=3 right=5 screen=frmReportMilkCollections kind'- mode- type'dUQa saMklana irpaoT-' caption'' title-
  1 'DolaI irpaoT-' kind=3 right=5 screen=frmReportMilkCollections kind'- mode- type'DolaI irpaoT-' caption'' title-
  2 'dUQa pomaonT irpaoT-' kind=3 right=5 screen=frmReportMilkPayments kind'- mode- type'' caption'' title-
  3 'dUQa pomaonT ilasT' kind=3 right=5 screen=frmReportPaymentList
  4 'dUQa baIla rijasTr' kind=3 right=5 screen=frmReportMilkPaymentsRegister kind'- mode- type'PR' caption'' title' dUQa baIla rijasTr irpaoT-'
  5 'dUQa baIla samarI' kind=3 right=5 screen=frmReportMilkPaymentsRegister kind'- mode- type'DBILLSUMMARY' caption'' title' dUQa baIla samarI'
  6 'dUQa saMklana AakDovaarI' kind=3 right=5 screen=frmReportMilkPaymentsRegister kind'- mode- type'Milk Statistical' caption'' title' dUQa saMklana AakDovaarI'
  7 'zova rijasTr' kind=3 right=5 screen=frmReportMilkPaymentsRegister kind'- mode- type'TR' caption'' title' zova rijasTr irpaoT-'
  8 'sToSanarI rijasTr' kind=3 right=5 screen=frmReportMilkPaymentsRegister kind'- mode- type'STR' caption'' title'sToSanarI rijasTr'
  9 'KaV rijasTr' kind=3 right=5 screen=frmReportMilkPaymentsRegister kind'- mode- type'CFR' caption'' title'KaV rijasTr'
  10 'KaV irpaoT-' kind=3 right=5 screen=frmReportStock kind'- mode- type'' caption'' title-
  11 ']cala rijasTr' kind=3 right=5 screen=frmReportMilkPaymentsRegister kind'- mode- type'UR' caption'' title' ]cala rijasTr irpaoT-'
  12 'vaOyai@tk ]cala irpaoT-' kind=3 right=5 screen=frmReportMilkPaymentsRegister kind'- mode- type'UD' caption'' title' ]cala rijasTr irpaoT-'
  13 'Kato ]tara' kind=3 right=5 screen=frmReportAccLedger
  14 'saBaasadaMcaI yaadI' kind=3 right=5 screen=frmReportMembersList
  15 'baahor' kind=5 right=0
  16 'dUQa iva\u00cbI rijasTr' kind=3 right=5 screen=frmReportMilkPaymentsRegister kind'- mode- type'CHAFCUTTER' caption'' title'dUQa iva\u00cbI rijasTr'
  17 'vaaZ\u00c0tUT p~k' kind=3 right=5 screen=frmVadhTootReport
  18 'dUQa KrodI irpaoT-' kind=3 right=5 screen=frmReportPurchaseSales kind'- mode- type'MP' caption'' title'  dUQa KrodI irpaoT-'
  19 'dUQa iva\u00cbI irpaoT-' kind=3 right=5 screen=frmReportPurchaseSales kind'- mode- type'MS' caption'' title'  dUQa iva\u00cbI irpaoT-'
  20 'dUQa iva\u00cbIcaI tulanaa%mak AakDovaarI' kind=3 right=5 screen=frmReportCashBook kind'- mode- type'V' caption'' title'  dUQa iva\u00cbIcaI tulanaa%mak AakDovaarI'
  21 'dUQa saMklana \u00c0 iva\u00cbI irpaoT-' kind=3 right=5 screen=frmReportMilkPS
  [0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15] -/Nte4Y -/Nte4N -/Nte1Y -/Nte1N -/Ntn4Y -/Ntn4N -/Ntn1Y -/Ntn1N -/Nts4Y -/Nts4N -/Nts1Y -/Nts1N -/NTe4Y -/NTe4N -/NTe1Y -/NTe1N -/NTn4Y -/NTn4N -/NTn1Y -/NTn1N -/NTs4Y -/NTs4N -/NTs1Y -/NTs1N P/Nte4Y P/Nte4N P/Nte1Y P/Nte1N P/Ntn4Y P/Ntn4N P/Ntn1Y P/Ntn1N P/Nts4Y P/Nts4N P/Nts1Y P/Nts1N P/NTe4Y P/NTe4N P/NTe1Y P/NTe1N P/NTn4Y P/NTn4N P/NTn1Y P/NTn1N P/NTs4Y P/NTs4N P/NTs1Y P/NTs1N PR/Nte4Y PR/Nte4N PR/Nte1Y PR/Nte1N PR/Ntn4Y PR/Ntn4N PR/Ntn1Y PR/Ntn1N PR/Nts4Y PR/Nts4N PR/Nts1Y PR/Nts1N PR/NTe4Y PR/NTe4N PR/NTe1Y PR/NTe1N PR/NTn4Y PR/NTn4N PR/NTn1Y PR/NTn1N PR/NTs4Y PR/NTs4N PR/NTs1Y PR/NTs1N PSR/Nte4Y PSR/Nte4N PSR/Nte1Y PSR/Nte1N PSR/Ntn4Y PSR/Ntn4N PSR/Ntn1Y PSR/Ntn1N PSR/Nts4Y PSR/Nts4N PSR/Nts1Y PSR/Nts1N PSR/NTe4Y PSR/NTe4N PSR/NTe1Y PSR/NTe1N PSR/NTn4Y PSR/NTn4N PSR/NTn1Y PSR/NTn1N PSR/NTs4Y PSR/NTs4N PSR/NTs1Y PSR/NTs1N
  [0 15] -/Yte4Y -/Yte4N -/Yte1Y -/Yte1N -/Ytn4Y -/Ytn4N -/Ytn1Y -/Ytn1N -/Yts4Y -/Yts4N -/Yts1Y -/Yts1N -/YTe4Y -/YTe4N -/YTe1Y -/YTe1N -/YTn4Y -/YTn4N -/YTn1Y -/YTn1N -/YTs4Y -/YTs4N -/YTs1Y -/YTs1N P/Yte4Y P/Yte4N P/Yte1Y P/Yte1N P/Ytn4Y P/Ytn4N P/Ytn1Y P/Ytn1N P/Yts4Y P/Yts4N P/Yts1Y P/Yts1N P/YTe4Y P/YTe4N P/YTe1Y P/YTe1N P/YTn4Y P/YTn4N P/YTn1Y P/YTn1N P/YTs4Y P/YTs4N P/YTs1Y P/YTs1N PS/Yte4Y PS/Yte4N PS/Yte1Y PS/Yte1N PS/Ytn4Y PS/Ytn4N PS/Ytn1Y PS/Ytn1N PS/Yts4Y PS/Yts4N PS/Yts1Y PS/Yts1N PS/YTe4Y PS/YTe4N PS/YTe1Y PS/YTe1N PS/YTn4Y PS/YTn4N PS/YTn1Y PS/YTn1N PS/YTs4Y PS/YTs4N PS/YTs1Y PS/YTs1N PR/Yte4Y PR/Yte4N PR/Yte1Y PR/Yte1N PR/Ytn4Y PR/Ytn4N PR/Ytn1Y PR/Ytn1N PR/Yts4Y PR/Yts4N PR/Yts1Y PR/Yts1N PR/YTe4Y PR/YTe4N PR/YTe1Y PR/YTe1N PR/YTn4Y PR/YTn4N PR/YTn1Y PR/YTn1N PR/YTs4Y PR/YTs4N PR/YTs1Y PR/YTs1N PSR/Yte4Y PSR/Yte4N PSR/Yte1Y PSR/Yte1N PSR/Ytn4Y PSR/Ytn4N PSR/Ytn1Y PSR/Ytn1N PSR/Yts4Y PSR/Yts4N PSR/Yts1Y PSR/Yts1N PSR/YTe4Y PSR/YTe4N PSR/YTe1Y PSR/YTe1N PSR/YTn4Y PSR/YTn4N PSR/YTn1Y PSR/YTn1N PSR/YTs4Y PSR/YTs4N PSR/YTs1Y PSR/YTs1N
  [0 1 2 3 4 5 6 7 8 9 10 11 16 12 13 17 18 19 20 21 14 15] PS/Nte4Y PS/Nte4N PS/Nte1Y PS/Nte1N PS/Ntn4Y PS/Ntn4N PS/Ntn1Y PS/Ntn1N PS/Nts4Y PS/Nts4N PS/Nts1Y PS/Nts1N PS/NTe4Y PS/NTe4N PS/NTe1Y PS/NTe1N PS/NTn4Y PS/NTn4N PS/NTn1Y PS/NTn1N PS/NTs4Y PS/NTs4N PS/NTs1Y PS/NTs1N
list 4
  0 'KaV yaadI' kind=3 right=1 screen=frmReportMilkPaymentsRegister kind'- mode- type'CattleFeedStatement' caption'' title-
  1 ']cala yaadI' kind=3 right=1 screen=frmReportMilkPaymentsRegister kind'- mode- type'UchalBalanceStatement' caption'' title-
  2 'ekUNa yaoNao yaadI' kind=3 right=1 screen=frmReportMilkPaymentsRegister kind'- mode- type'ekUNa yaoNao yaadI' caption'' title-
  3 'zova yaadI' kind=3 right=1 screen=frmReportMilkPaymentsRegister kind'- mode- type'ThevBalanceStatement' caption'' title-
  4 'zova\u00c0baaonasa pomaoMT irpaoT- 1' kind=3 right=1 screen=frmNewBonusTool
  5 'baaonasa pomaonT \u00b3dUQaacyaa gauNava<anausaar\u00b4' kind=3 right=1 screen=frmNewBonusCollectionBased
  6 'vaOyai@tk baIla samarI' kind=3 right=1 screen=frmReportMilkPayments kind'- mode- type'vaOyai@tk baIla samarI' caption'' title-
  7 'baahor' kind=5 right=0
  [0 1 2 3 4 5 6 7] -/Nte4Y -/Nte4N -/Nte1Y -/Nte1N -/Ntn4Y -/Ntn4N -/Ntn1Y -/Ntn1N -/Nts4Y -/Nts4N -/Nts1Y -/Nts1N -/NTe4Y -/NTe4N -/NTe1Y -/NTe1N -/NTn4Y -/NTn4N -/NTn1Y -/NTn1N -/NTs4Y -/NTs4N -/NTs1Y -/NTs1N -/Yte4Y -/Yte4N -/Yte1Y -/Yte1N -/Ytn4Y -/Ytn4N -/Ytn1Y -/Ytn1N -/Yts4Y -/Yts4N -/Yts1Y -/Yts1N -/YTe4Y -/YTe4N -/YTe1Y -/YTe1N -/YTn4Y -/YTn4N -/YTn1Y -/YTn1N -/YTs4Y -/YTs4N -/YTs1Y -/YTs1N P/Nte4Y P/Nte4N P/Nte1Y P/Nte1N P/Ntn4Y P/Ntn4N P/Ntn1Y P/Ntn1N P/Nts4Y P/Nts4N P/Nts1Y P/Nts1N P/NTe4Y P/NTe4N P/NTe1Y P/NTe1N P/NTn4Y P/NTn4N P/NTn1Y P/NTn1N P/NTs4Y P/NTs4N P/NTs1Y P/NTs1N P/Yte4Y P/Yte4N P/Yte1Y P/Yte1N P/Ytn4Y P/Ytn4N P/Ytn1Y P/Ytn1N P/Yts4Y P/Yts4N P/Yts1Y P/Yts1N P/YTe4Y P/YTe4N P/YTe1Y P/YTe1N P/YTn4Y P/YTn4N P/YTn1Y P/YTn1N P/YTs4Y P/YTs4N P/YTs1Y P/YTs1N PS/Nte4Y PS/Nte4N PS/Nte1Y PS/Nte1N PS/Ntn4Y PS/Ntn4N PS/Ntn1Y PS/Ntn1N PS/Nts4Y PS/Nts4N PS/Nts1Y PS/Nts1N PS/NTe4Y PS/NTe4N PS/NTe1Y PS/NTe1N PS/NTn4Y PS/NTn4N PS/NTn1Y PS/NTn1N PS/NTs4Y PS/NTs4N PS/NTs1Y PS/NTs1N PS/Yte4Y PS/Yte4N PS/Yte1Y PS/Yte1N PS/Ytn4Y PS/Ytn4N PS/Ytn1Y PS/Ytn1N PS/Yts4Y PS/Yts4N PS/Yts1Y PS/Yts1N PS/YTe4Y PS/YTe4N PS/YTe1Y PS/YTe1N PS/YTn4Y PS/YTn4N PS/YTn1Y PS/YTn1N PS/YTs4Y PS/YTs4N PS/YTs1Y PS/YTs1N PR/Nte4Y PR/Nte4N PR/Nte1Y PR/Nte1N PR/Ntn4Y PR/Ntn4N PR/Ntn1Y PR/Ntn1N PR/Nts4Y PR/Nts4N PR/Nts1Y PR/Nts1N PR/NTe4Y PR/NTe4N PR/NTe1Y PR/NTe1N PR/NTn4Y PR/NTn4N PR/NTn1Y PR/NTn1N PR/NTs4Y PR/NTs4N PR/NTs1Y PR/NTs1N PR/Yte4Y PR/Yte4N PR/Yte1Y PR/Yte1N PR/Ytn4Y PR/Ytn4N PR/Ytn1Y PR/Ytn1N PR/Yts4Y PR/Yts4N PR/Yts1Y PR/Yts1N PR/YTe4Y PR/YTe4N PR/YTe1Y PR/YTe1N PR/YTn4Y PR/YTn4N PR/YTn1Y PR/YTn1N PR/YTs4Y PR/YTs4N PR/YTs1Y PR/YTs1N PSR/Nte4Y PSR/Nte4N PSR/Nte1Y PSR/Nte1N PSR/Ntn4Y PSR/Ntn4N PSR/Ntn1Y PSR/Ntn1N PSR/Nts4Y PSR/Nts4N PSR/Nts1Y PSR/Nts1N PSR/NTe4Y PSR/NTe4N PSR/NTe1Y PSR/NTe1N PSR/NTn4Y PSR/NTn4N PSR/NTn1Y PSR/NTn1N PSR/NTs4Y PSR/NTs4N PSR/NTs1Y PSR/NTs1N PSR/Yte4Y PSR/Yte4N PSR/Yte1Y PSR/Yte1N PSR/Ytn4Y PSR/Ytn4N PSR/Ytn1Y PSR/Ytn1N PSR/Yts4Y PSR/Yts4N PSR/Yts1Y PSR/Yts1N PSR/YTe4Y PSR/YTe4N PSR/YTe1Y PSR/YTe1N PSR/YTn4Y PSR/YTn4N PSR/YTn1Y PSR/YTn1N PSR/YTs4Y PSR/YTs4N PSR/YTs1Y PSR/YTs1N
list 5
  0 'Aa^Tao saoTIMgja' kind=3 right=7 screen=frmAutoSettings
  1 'baaonasa TUla' kind=3 right=7 screen=frmBonusPayments
  2 'zovaIcaa kalaavaQaI' kind=3 right=7 screen=frmThevDate
  3 'baahor' kind=5 right=0
  [0 1 2 3] -/Nte4Y -/Nte4N -/Nte1Y -/Nte1N -/Ntn4Y -/Ntn4N -/Ntn1Y -/Ntn1N -/Nts4Y -/Nts4N -/Nts1Y -/Nts1N -/NTe4Y -/NTe4N -/NTe1Y -/NTe1N -/NTn4Y -/NTn4N -/NTn1Y -/NTn1N -/NTs4Y -/NTs4N -/NTs1Y -/NTs1N -/Yte4Y -/Yte4N -/Yte1Y -/Yte1N -/Ytn4Y -/Ytn4N -/Ytn1Y -/Ytn1N -/Yts4Y -/Yts4N -/Yts1Y -/Yts1N -/YTe4Y -/YTe4N -/YTe1Y -/YTe1N -/YTn4Y -/YTn4N -/YTn1Y -/YTn1N -/YTs4Y -/YTs4N -/YTs1Y -/YTs1N P/Nte4Y P/Nte4N P/Nte1Y P/Nte1N P/Ntn4Y P/Ntn4N P/Ntn1Y P/Ntn1N P/Nts4Y P/Nts4N P/Nts1Y P/Nts1N P/NTe4Y P/NTe4N P/NTe1Y P/NTe1N P/NTn4Y P/NTn4N P/NTn1Y P/NTn1N P/NTs4Y P/NTs4N P/NTs1Y P/NTs1N P/Yte4Y P/Yte4N P/Yte1Y P/Yte1N P/Ytn4Y P/Ytn4N P/Ytn1Y P/Ytn1N P/Yts4Y P/Yts4N P/Yts1Y P/Yts1N P/YTe4Y P/YTe4N P/YTe1Y P/YTe1N P/YTn4Y P/YTn4N P/YTn1Y P/YTn1N P/YTs4Y P/YTs4N P/YTs1Y P/YTs1N PS/Nte4Y PS/Nte4N PS/Nte1Y PS/Nte1N PS/Ntn4Y PS/Ntn4N PS/Ntn1Y PS/Ntn1N PS/Nts4Y PS/Nts4N PS/Nts1Y PS/Nts1N PS/NTe4Y PS/NTe4N PS/NTe1Y PS/NTe1N PS/NTn4Y PS/NTn4N PS/NTn1Y PS/NTn1N PS/NTs4Y PS/NTs4N PS/NTs1Y PS/NTs1N PS/Yte4Y PS/Yte4N PS/Yte1Y PS/Yte1N PS/Ytn4Y PS/Ytn4N PS/Ytn1Y PS/Ytn1N PS/Yts4Y PS/Yts4N PS/Yts1Y PS/Yts1N PS/YTe4Y PS/YTe4N PS/YTe1Y PS/YTe1N PS/YTn4Y PS/YTn4N PS/YTn1Y PS/YTn1N PS/YTs4Y PS/YTs4N PS/YTs1Y PS/YTs1N PR/Nte4Y PR/Nte4N PR/Nte1Y PR/Nte1N PR/Ntn4Y PR/Ntn4N PR/Ntn1Y PR/Ntn1N PR/Nts4Y PR/Nts4N PR/Nts1Y PR/Nts1N PR/NTe4Y PR/NTe4N PR/NTe1Y PR/NTe1N PR/NTn4Y PR/NTn4N PR/NTn1Y PR/NTn1N PR/NTs4Y PR/NTs4N PR/NTs1Y PR/NTs1N PR/Yte4Y PR/Yte4N PR/Yte1Y PR/Yte1N PR/Ytn4Y PR/Ytn4N PR/Ytn1Y PR/Ytn1N PR/Yts4Y PR/Yts4N PR/Yts1Y PR/Yts1N PR/YTe4Y PR/YTe4N PR/YTe1Y PR/YTe1N PR/YTn4Y PR/YTn4N PR/YTn1Y PR/YTn1N PR/YTs4Y PR/YTs4N PR/YTs1Y PR/YTs1N PSR/Nte4Y PSR/Nte4N PSR/Nte1Y PSR/Nte1N PSR/Ntn4Y PSR/Ntn4N PSR/Ntn1Y PSR/Ntn1N PSR/Nts4Y PSR/Nts4N PSR/Nts1Y PSR/Nts1N PSR/NTe4Y PSR/NTe4N PSR/NTe1Y PSR/NTe1N PSR/NTn4Y PSR/NTn4N PSR/NTn1Y PSR/NTn1N PSR/NTs4Y PSR/NTs4N PSR/NTs1Y PSR/NTs1N PSR/Yte4Y PSR/Yte4N PSR/Yte1Y PSR/Yte1N PSR/Ytn4Y PSR/Ytn4N PSR/Ytn1Y PSR/Ytn1N PSR/Yts4Y PSR/Yts4N PSR/Yts1Y PSR/Yts1N PSR/YTe4Y PSR/YTe4N PSR/YTe1Y PSR/YTe1N PSR/YTn4Y PSR/YTn4N PSR/YTn1Y PSR/YTn1N PSR/YTs4Y PSR/YTs4N PSR/YTs1Y PSR/YTs1N
list 6
  0 ']%padkacao rijasTr' kind=4 right=0 help=Help/Members
  1 'f^T dr badla' kind=4 right=0 help=Help/RateChart
  2 'dUQa saMklana va pomaoMT' kind=4 right=0 help=Help/CollectionAndPayment
  3 'baahor' kind=5 right=0
  [0 1 2 3] -/Nte4Y -/Nte4N -/Nte1Y -/Nte1N -/Ntn4Y -/Ntn4N -/Ntn1Y -/Ntn1N -/Nts4Y -/Nts4N -/Nts1Y -/Nts1N -/NTe4Y -/NTe4N -/NTe1Y -/NTe1N -/NTn4Y -/NTn4N -/NTn1Y -/NTn1N -/NTs4Y -/NTs4N -/NTs1Y -/NTs1N -/Yte4Y -/Yte4N -/Yte1Y -/Yte1N -/Ytn4Y -/Ytn4N -/Ytn1Y -/Ytn1N -/Yts4Y -/Yts4N -/Yts1Y -/Yts1N -/YTe4Y -/YTe4N -/YTe1Y -/YTe1N -/YTn4Y -/YTn4N -/YTn1Y -/YTn1N -/YTs4Y -/YTs4N -/YTs1Y -/YTs1N P/Nte4Y P/Nte4N P/Nte1Y P/Nte1N P/Ntn4Y P/Ntn4N P/Ntn1Y P/Ntn1N P/Nts4Y P/Nts4N P/Nts1Y P/Nts1N P/NTe4Y P/NTe4N P/NTe1Y P/NTe1N P/NTn4Y P/NTn4N P/NTn1Y P/NTn1N P/NTs4Y P/NTs4N P/NTs1Y P/NTs1N P/Yte4Y P/Yte4N P/Yte1Y P/Yte1N P/Ytn4Y P/Ytn4N P/Ytn1Y P/Ytn1N P/Yts4Y P/Yts4N P/Yts1Y P/Yts1N P/YTe4Y P/YTe4N P/YTe1Y P/YTe1N P/YTn4Y P/YTn4N P/YTn1Y P/YTn1N P/YTs4Y P/YTs4N P/YTs1Y P/YTs1N PS/Nte4Y PS/Nte4N PS/Nte1Y PS/Nte1N PS/Ntn4Y PS/Ntn4N PS/Ntn1Y PS/Ntn1N PS/Nts4Y PS/Nts4N PS/Nts1Y PS/Nts1N PS/NTe4Y PS/NTe4N PS/NTe1Y PS/NTe1N PS/NTn4Y PS/NTn4N PS/NTn1Y PS/NTn1N PS/NTs4Y PS/NTs4N PS/NTs1Y PS/NTs1N PS/Yte4Y PS/Yte4N PS/Yte1Y PS/Yte1N PS/Ytn4Y PS/Ytn4N PS/Ytn1Y PS/Ytn1N PS/Yts4Y PS/Yts4N PS/Yts1Y PS/Yts1N PS/YTe4Y PS/YTe4N PS/YTe1Y PS/YTe1N PS/YTn4Y PS/YTn4N PS/YTn1Y PS/YTn1N PS/YTs4Y PS/YTs4N PS/YTs1Y PS/YTs1N PR/Nte4Y PR/Nte4N PR/Nte1Y PR/Nte1N PR/Ntn4Y PR/Ntn4N PR/Ntn1Y PR/Ntn1N PR/Nts4Y PR/Nts4N PR/Nts1Y PR/Nts1N PR/NTe4Y PR/NTe4N PR/NTe1Y PR/NTe1N PR/NTn4Y PR/NTn4N PR/NTn1Y PR/NTn1N PR/NTs4Y PR/NTs4N PR/NTs1Y PR/NTs1N PR/Yte4Y PR/Yte4N PR/Yte1Y PR/Yte1N PR/Ytn4Y PR/Ytn4N PR/Ytn1Y PR/Ytn1N PR/Yts4Y PR/Yts4N PR/Yts1Y PR/Yts1N PR/YTe4Y PR/YTe4N PR/YTe1Y PR/YTe1N PR/YTn4Y PR/YTn4N PR/YTn1Y PR/YTn1N PR/YTs4Y PR/YTs4N PR/YTs1Y PR/YTs1N PSR/Nte4Y PSR/Nte4N PSR/Nte1Y PSR/Nte1N PSR/Ntn4Y PSR/Ntn4N PSR/Ntn1Y PSR/Ntn1N PSR/Nts4Y PSR/Nts4N PSR/Nts1Y PSR/Nts1N PSR/NTe4Y PSR/NTe4N PSR/NTe1Y PSR/NTe1N PSR/NTn4Y PSR/NTn4N PSR/NTn1Y PSR/NTn1N PSR/NTs4Y PSR/NTs4N PSR/NTs1Y PSR/NTs1N PSR/Yte4Y PSR/Yte4N PSR/Yte1Y PSR/Yte1N PSR/Ytn4Y PSR/Ytn4N PSR/Ytn1Y PSR/Ytn1N PSR/Yts4Y PSR/Yts4N PSR/Yts1Y PSR/Yts1N PSR/YTe4Y PSR/YTe4N PSR/YTe1Y PSR/YTe1N PSR/YTn4Y PSR/YTn4N PSR/YTn1Y PSR/YTn1N PSR/YTs4Y PSR/YTs4N PSR/YTs1Y PSR/YTs1N
list 7
  0 'raoK naavao' kind=3 right=1 screen=frmQuickVoucherCashP kind''Cash Payment' mode'Directly' type- caption'Cash Payment' title-
  1 'raoK jamaa' kind=3 right=1 screen=frmQuickVoucher kind''Cash Receipt' mode'' type- caption'Cash Receipt' title- step0'' step1'irsaIT' step2'1'
  2 'caook naavao' kind=3 right=1 screen=frmQuickVoucherCheque kind''Cheque Payment' mode'' type- caption'Cheque Payment' title- step0'' step1'pomaoMT'
  3 'caook jamaa' kind=3 right=1 screen=frmQuickVoucherCheque kind''Cheque Receipt' mode'' type- caption'Cheque Receipt' title- step0'' step1'irsaIT'
  4 'ba\u00d0k jamaa' kind=3 right=1 screen=frmQuickVoucherCashP kind''Bank Deposit' mode'' type- caption'Bank Deposit' title- step0'' step1'ka^nT/a' step3'1'
  5 'ba\u00d0k naavao' kind=3 right=1 screen=frmQuickVoucher kind''Bank Withdrawl' mode'' type- caption'Bank Withdrawl' title- step0'' step1'ka^nT/a' step2'1'
  6 'jana-la' kind=3 right=1 screen=frmQuickVoucherCheque kind''Journal' mode'' type- caption'Journal Voucher' title- step0'' step1'jana-la'
  7 ']cala naavao' kind=3 right=1 screen=frmUchalPayment kind''Cash Payment' mode'Directly' type- caption'' title-
  8 ']cala jamaa' kind=3 right=1 screen=frmUchalReceipt kind''Cash Receipt' mode'Directly' type- caption'' title- step0'' step1'irsaIT' step2'1'
  9 'baahor' kind=5 right=0
  [0 1 2 3 4 5 6 7 8 9] -/Nte4Y -/Nte4N -/Nte1Y -/Nte1N -/Ntn4Y -/Ntn4N -/Ntn1Y -/Ntn1N -/Nts4Y -/Nts4N -/Nts1Y -/Nts1N -/NTe4Y -/NTe4N -/NTe1Y -/NTe1N -/NTn4Y -/NTn4N -/NTn1Y -/NTn1N -/NTs4Y -/NTs4N -/NTs1Y -/NTs1N -/Yte4Y -/Yte4N -/Yte1Y -/Yte1N -/Ytn4Y -/Ytn4N -/Ytn1Y -/Ytn1N -/Yts4Y -/Yts4N -/Yts1Y -/Yts1N -/YTe4Y -/YTe4N -/YTe1Y -/YTe1N -/YTn4Y -/YTn4N -/YTn1Y -/YTn1N -/YTs4Y -/YTs4N -/YTs1Y -/YTs1N P/Nte4Y P/Nte4N P/Nte1Y P/Nte1N P/Ntn4Y P/Ntn4N P/Ntn1Y P/Ntn1N P/Nts4Y P/Nts4N P/Nts1Y P/Nts1N P/NTe4Y P/NTe4N P/NTe1Y P/NTe1N P/NTn4Y P/NTn4N P/NTn1Y P/NTn1N P/NTs4Y P/NTs4N P/NTs1Y P/NTs1N P/Yte4Y P/Yte4N P/Yte1Y P/Yte1N P/Ytn4Y P/Ytn4N P/Ytn1Y P/Ytn1N P/Yts4Y P/Yts4N P/Yts1Y P/Yts1N P/YTe4Y P/YTe4N P/YTe1Y P/YTe1N P/YTn4Y P/YTn4N P/YTn1Y P/YTn1N P/YTs4Y P/YTs4N P/YTs1Y P/YTs1N PS/Nte4Y PS/Nte4N PS/Nte1Y PS/Nte1N PS/Ntn4Y PS/Ntn4N PS/Ntn1Y PS/Ntn1N PS/Nts4Y PS/Nts4N PS/Nts1Y PS/Nts1N PS/NTe4Y PS/NTe4N PS/NTe1Y PS/NTe1N PS/NTn4Y PS/NTn4N PS/NTn1Y PS/NTn1N PS/NTs4Y PS/NTs4N PS/NTs1Y PS/NTs1N PS/Yte4Y PS/Yte4N PS/Yte1Y PS/Yte1N PS/Ytn4Y PS/Ytn4N PS/Ytn1Y PS/Ytn1N PS/Yts4Y PS/Yts4N PS/Yts1Y PS/Yts1N PS/YTe4Y PS/YTe4N PS/YTe1Y PS/YTe1N PS/YTn4Y PS/YTn4N PS/YTn1Y PS/YTn1N PS/YTs4Y PS/YTs4N PS/YTs1Y PS/YTs1N PR/Nte4Y PR/Nte4N PR/Nte1Y PR/Nte1N PR/Ntn4Y PR/Ntn4N PR/Ntn1Y PR/Ntn1N PR/Nts4Y PR/Nts4N PR/Nts1Y PR/Nts1N PR/NTe4Y PR/NTe4N PR/NTe1Y PR/NTe1N PR/NTn4Y PR/NTn4N PR/NTn1Y PR/NTn1N PR/NTs4Y PR/NTs4N PR/NTs1Y PR/NTs1N PR/Yte4Y PR/Yte4N PR/Yte1Y PR/Yte1N PR/Ytn4Y PR/Ytn4N PR/Ytn1Y PR/Ytn1N PR/Yts4Y PR/Yts4N PR/Yts1Y PR/Yts1N PR/YTe4Y PR/YTe4N PR/YTe1Y PR/YTe1N PR/YTn4Y PR/YTn4N PR/YTn1Y PR/YTn1N PR/YTs4Y PR/YTs4N PR/YTs1Y PR/YTs1N PSR/Nte4Y PSR/Nte4N PSR/Nte1Y PSR/Nte1N PSR/Ntn4Y PSR/Ntn4N PSR/Ntn1Y PSR/Ntn1N PSR/Nts4Y PSR/Nts4N PSR/Nts1Y PSR/Nts1N PSR/NTe4Y PSR/NTe4N PSR/NTe1Y PSR/NTe1N PSR/NTn4Y PSR/NTn4N PSR/NTn1Y PSR/NTn1N PSR/NTs4Y PSR/NTs4N PSR/NTs1Y PSR/NTs1N PSR/Yte4Y PSR/Yte4N PSR/Yte1Y PSR/Yte1N PSR/Ytn4Y PSR/Ytn4N PSR/Ytn1Y PSR/Ytn1N PSR/Yts4Y PSR/Yts4N PSR/Yts1Y PSR/Yts1N PSR/YTe4Y PSR/YTe4N PSR/YTe1Y PSR/YTe1N PSR/YTn4Y PSR/YTn4N PSR/YTn1Y PSR/YTn1N PSR/YTs4Y PSR/YTs4N PSR/YTs1Y PSR/YTs1N
list 8
  0 'AkaOMT ilasT' kind=3 right=4 screen=AccountListReport
  1 'AkaOMT g`aup irpaoT-' kind=3 right=4 screen=frmAccGroupReport
  2 'Do bauk \u00b3raoja kId-\u00b4' kind=3 right=4 screen=ReportDayBook kind'- mode- type'D' caption'' title-
  3 'k^Sa bauk' kind=3 right=4 screen=ReportDayBook kind'- mode- type'C' caption'Cash Book Report' title-
  4 'ba^nk bauk' kind=3 right=4 screen=ReportDayBook kind'- mode- type'BankBook' caption'Bank Book Report' title-
  5 'Kato ]tara' kind=3 right=4 screen=AccountLedgerReport
  6 'DoTsa- ilasT \u00b3yaoNaI\u00b4' kind=3 right=4 screen=frmReportRemPayment kind'- mode- type'DebitorsList' caption'' title-
  7 '\u00cboiDTsa- ilasT \u00b3doNaI\u00b4' kind=3 right=4 screen=frmReportRemPayment kind'- mode- type'CreditorsList' caption'' title-
  8 'KaV KrodI irpaoT-' kind=3 right=4 screen=frmReportPurchaseSales kind'- mode- type'KhadyaPur' caption'' title'  KaV KrodI irpaoT-'
  9 'KaV iva\u00cbI irpaoT-' kind=3 right=4 screen=frmReportPurchaseSales kind'- mode- type'KhadyaSale' caption'' title'  KaV iva\u00cbI irpaoT-'
  10 'torIja p~k' kind=3 right=4 screen=ReportDayBook kind'- mode- type'TrialBalance' caption'Trial Balance Report' title-
  11 'vyaaparI nafataoTa p~k' kind=3 right=4 screen=ReportDayBook kind'- mode- type'TradingAcc' caption'Trading Account Report' title-
  12 'inavvaL nafataoTa p~k' kind=3 right=4 screen=ReportDayBook kind'- mode- type'ProfitAndLossAcc' caption'Profit And Loss Report' title-
  13 'taLoband' kind=3 right=4 screen=ReportDayBook kind'- mode- type'BalanceSheet' caption'Balance Sheet Report' title-
  14 'baahor' kind=5 right=0
  [0 1 2 3 4 5 6 7 8 9 10 11 12 13 14] -/Nte4Y -/Nte4N -/Nte1Y -/Nte1N -/Ntn4Y -/Ntn4N -/Ntn1Y -/Ntn1N -/Nts4Y -/Nts4N -/Nts1Y -/Nts1N -/NTe4Y -/NTe4N -/NTe1Y -/NTe1N -/NTn4Y -/NTn4N -/NTn1Y -/NTn1N -/NTs4Y -/NTs4N -/NTs1Y -/NTs1N -/Yte4Y -/Yte4N -/Yte1Y -/Yte1N -/Ytn4Y -/Ytn4N -/Ytn1Y -/Ytn1N -/Yts4Y -/Yts4N -/Yts1Y -/Yts1N -/YTe4Y -/YTe4N -/YTe1Y -/YTe1N -/YTn4Y -/YTn4N -/YTn1Y -/YTn1N -/YTs4Y -/YTs4N -/YTs1Y -/YTs1N P/Nte4Y P/Nte4N P/Nte1Y P/Nte1N P/Ntn4Y P/Ntn4N P/Ntn1Y P/Ntn1N P/Nts4Y P/Nts4N P/Nts1Y P/Nts1N P/NTe4Y P/NTe4N P/NTe1Y P/NTe1N P/NTn4Y P/NTn4N P/NTn1Y P/NTn1N P/NTs4Y P/NTs4N P/NTs1Y P/NTs1N P/Yte4Y P/Yte4N P/Yte1Y P/Yte1N P/Ytn4Y P/Ytn4N P/Ytn1Y P/Ytn1N P/Yts4Y P/Yts4N P/Yts1Y P/Yts1N P/YTe4Y P/YTe4N P/YTe1Y P/YTe1N P/YTn4Y P/YTn4N P/YTn1Y P/YTn1N P/YTs4Y P/YTs4N P/YTs1Y P/YTs1N PS/Nte4Y PS/Nte4N PS/Nte1Y PS/Nte1N PS/Ntn4Y PS/Ntn4N PS/Ntn1Y PS/Ntn1N PS/Nts4Y PS/Nts4N PS/Nts1Y PS/Nts1N PS/NTe4Y PS/NTe4N PS/NTe1Y PS/NTe1N PS/NTn4Y PS/NTn4N PS/NTn1Y PS/NTn1N PS/NTs4Y PS/NTs4N PS/NTs1Y PS/NTs1N PS/Yte4Y PS/Yte4N PS/Yte1Y PS/Yte1N PS/Ytn4Y PS/Ytn4N PS/Ytn1Y PS/Ytn1N PS/Yts4Y PS/Yts4N PS/Yts1Y PS/Yts1N PS/YTe4Y PS/YTe4N PS/YTe1Y PS/YTe1N PS/YTn4Y PS/YTn4N PS/YTn1Y PS/YTn1N PS/YTs4Y PS/YTs4N PS/YTs1Y PS/YTs1N PR/Nte4Y PR/Nte4N PR/Nte1Y PR/Nte1N PR/Ntn4Y PR/Ntn4N PR/Ntn1Y PR/Ntn1N PR/Nts4Y PR/Nts4N PR/Nts1Y PR/Nts1N PR/NTe4Y PR/NTe4N PR/NTe1Y PR/NTe1N PR/NTn4Y PR/NTn4N PR/NTn1Y PR/NTn1N PR/NTs4Y PR/NTs4N PR/NTs1Y PR/NTs1N PR/Yte4Y PR/Yte4N PR/Yte1Y PR/Yte1N PR/Ytn4Y PR/Ytn4N PR/Ytn1Y PR/Ytn1N PR/Yts4Y PR/Yts4N PR/Yts1Y PR/Yts1N PR/YTe4Y PR/YTe4N PR/YTe1Y PR/YTe1N PR/YTn4Y PR/YTn4N PR/YTn1Y PR/YTn1N PR/YTs4Y PR/YTs4N PR/YTs1Y PR/YTs1N PSR/Nte4Y PSR/Nte4N PSR/Nte1Y PSR/Nte1N PSR/Ntn4Y PSR/Ntn4N PSR/Ntn1Y PSR/Ntn1N PSR/Nts4Y PSR/Nts4N PSR/Nts1Y PSR/Nts1N PSR/NTe4Y PSR/NTe4N PSR/NTe1Y PSR/NTe1N PSR/NTn4Y PSR/NTn4N PSR/NTn1Y PSR/NTn1N PSR/NTs4Y PSR/NTs4N PSR/NTs1Y PSR/NTs1N PSR/Yte4Y PSR/Yte4N PSR/Yte1Y PSR/Yte1N PSR/Ytn4Y PSR/Ytn4N PSR/Ytn1Y PSR/Ytn1N PSR/Yts4Y PSR/Yts4N PSR/Yts1Y PSR/Yts1N PSR/YTe4Y PSR/YTe4N PSR/YTe1Y PSR/YTe1N PSR/YTn4Y PSR/YTn4N PSR/YTn1Y PSR/YTn1N PSR/YTs4Y PSR/YTs4N PSR/YTs1Y PSR/YTs1N
)menu";
