-- The four advance kinds of the delivered company; TypeId 0 counts as cattle feed.
INSERT INTO UchalTypes (CompanyId, UchalType, TypeId) VALUES (1, ']cala', 1);
INSERT INTO UchalTypes (CompanyId, UchalType, TypeId) VALUES (1, 'KaV', 0);
INSERT INTO UchalTypes (CompanyId, UchalType, TypeId) VALUES (1, 'ikraNaa maalaÀroSana', 1);
INSERT INTO UchalTypes (CompanyId, UchalType, TypeId) VALUES (1, '[tr', 1);
