-- The purchase view takes each date and shift's expenses of the whole society, whatever the company.
CREATE INDEX DailyExpenses_DateShift ON DailyExpenses (ExpDate, ExpShift);
