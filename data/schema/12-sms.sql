-- The count of SMS the gateway accepted since the program started; every row takes it.
CREATE TABLE MasterMaster (
    CreditsUsed REAL
);
