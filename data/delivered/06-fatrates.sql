-- The fat-only working chart comes with every fat from 0.1 to 30.0 by 0.1, the fats a fat-only pouring
-- takes, at rate 0.00: the chart screen then gives them their rates.
INSERT INTO FatRates (City, Fat, CowRate, BuffRate)
WITH RECURSIVE tenths(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM tenths WHERE n < 300)
SELECT '', n / 10.0, 0, 0 FROM tenths;
