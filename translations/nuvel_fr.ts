<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Nuvel</name>
        <message>
            <source> Date or Time out of Range!</source>
            <extracomment>string 290</extracomment>
            <translation> Date ou heure hors limites !</translation>
        </message>
        <message>
            <source> Please insert new password</source>
            <extracomment>string 6126</extracomment>
            <translation> Veuillez saisir le nouveau mot de passe</translation>
        </message>
        <message>
            <source>%d Blocks Used</source>
            <extracomment>string 313</extracomment>
            <translation>%d blocs utilisés</translation>
        </message>
        <message>
            <source>&amp;About Kavo Wexl</source>
            <translation>À &amp;propos de Kavo Wexl</translation>
        </message>
        <message>
            <source>&amp;Accessorise Toolbar</source>
            <translation>Barre d'&amp;accessoires</translation>
        </message>
        <message>
            <source>&amp;Arrange Icons</source>
            <translation>&amp;Réorganiser les icônes</translation>
        </message>
        <message>
            <source>&amp;Bottom-&gt;Right</source>
            <translation>&amp;Bas-&gt;Droite</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <translation>&amp;Cascade</translation>
        </message>
        <message>
            <source>&amp;Close	Ctrl+F4</source>
            <translation>&amp;Fermer	Ctrl+F4</translation>
        </message>
        <message>
            <source>&amp;Configuration</source>
            <translation>Configuration de la &amp;liaison</translation>
        </message>
        <message>
            <source>&amp;Controller</source>
            <translation>&amp;Automate</translation>
        </message>
        <message>
            <source>&amp;Controller Toolbar</source>
            <translation>Barre de l'a&amp;utomate</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copier</translation>
        </message>
        <message>
            <source>&amp;Copy	Ctrl+C</source>
            <translation>&amp;Copier	Ctrl+C</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Supprimer</translation>
        </message>
        <message>
            <source>&amp;Delete	Del</source>
            <translation>&amp;Supprimer	Del</translation>
        </message>
        <message>
            <source>&amp;Diagnosis of Kavo Wexl</source>
            <translation>&amp;Diagnostic du Kavo Wexl</translation>
        </message>
        <message>
            <source>&amp;Disconnect Line</source>
            <translation>&amp;Déconnecter la liaison</translation>
        </message>
        <message>
            <source>&amp;Display front</source>
            <translation>&amp;Premier plan</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Édition</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;Fill gradual color</source>
            <translation>&amp;Remplir en dégradé</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>&amp;Rechercher</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Langue</translation>
        </message>
        <message>
            <source>&amp;Left-&gt;Bottom</source>
            <translation>&amp;Gauche-&gt;Bas</translation>
        </message>
        <message>
            <source>&amp;Line</source>
            <translation>&amp;Liaison</translation>
        </message>
        <message>
            <source>&amp;Modify Output Status</source>
            <translation>&amp;Modifier l'état des sorties</translation>
        </message>
        <message>
            <source>&amp;New	Ctrl+N</source>
            <translation>&amp;Nouveau	Ctrl+N</translation>
        </message>
        <message>
            <source>&amp;Open...	Ctrl+O</source>
            <translation>&amp;Ouvrir...	Ctrl+O</translation>
        </message>
        <message>
            <source>&amp;Paste	Ctrl+V</source>
            <translation>C&amp;oller	Ctrl+V</translation>
        </message>
        <message>
            <source>&amp;Print...	Ctrl+P</source>
            <translation>&amp;Imprimer...	Ctrl+P</translation>
        </message>
        <message>
            <source>&amp;Read from Controller</source>
            <translation>&amp;Lire depuis l'automate</translation>
        </message>
        <message>
            <source>&amp;Restore	Ctrl+Y</source>
            <translation>&amp;Rétablir	Ctrl+Y</translation>
        </message>
        <message>
            <source>&amp;Right-&gt;Top</source>
            <translation>&amp;Droite-&gt;Haut</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <translation>&amp;Marche</translation>
        </message>
        <message>
            <source>&amp;Save	Ctrl+S</source>
            <translation>&amp;Enregistrer	Ctrl+S</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>Barre d'é&amp;tat</translation>
        </message>
        <message>
            <source>&amp;Tile</source>
            <translation>&amp;Mosaïque</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>Barre d'&amp;outils</translation>
        </message>
        <message>
            <source>&amp;Top-&gt;Left</source>
            <translation>&amp;Haut-&gt;Gauche</translation>
        </message>
        <message>
            <source>&amp;Undo	Ctrl+Z</source>
            <translation>&amp;Annuler	Ctrl+Z</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Affichage</translation>
        </message>
        <message>
            <source>&amp;Voice Module</source>
            <translation>Module &amp;vocal</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>Fe&amp;nêtre</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Zoom</translation>
        </message>
        <message>
            <source>12 Input and 8 Output</source>
            <translation>12 entrées et 8 sorties</translation>
        </message>
        <message>
            <source>6 Input and 4 Output</source>
            <translation>6 entrées et 4 sorties</translation>
        </message>
        <message>
            <source>[%d Frames Complete]</source>
            <extracomment>string 6118</extracomment>
            <translation>[%d trames terminées]</translation>
        </message>
        <message>
            <source>A file error occurred while accessing %s.</source>
            <extracomment>string 6129</extracomment>
            <translation>Une erreur de fichier s'est produite lors de l'accès à %s.</translation>
        </message>
        <message>
            <source>A program is being written to the controller. Closing now leaves it with an incomplete program. Close anyway?</source>
            <translation>Un programme est en cours d'écriture dans l'automate. Fermer maintenant y laisse un programme incomplet. Fermer quand même ?</translation>
        </message>
        <message>
            <source>About Nuvel</source>
            <translation>À propos de Nuvel</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Analog comperator</source>
            <extracomment>string 819</extracomment>
            <translation>Comparateur analogique</translation>
        </message>
        <message>
            <source>Analog Data</source>
            <translation>Valeur analogique</translation>
        </message>
        <message>
            <source>Analog data</source>
            <translation>Valeur analogique</translation>
        </message>
        <message>
            <source>Analog Input</source>
            <translation>Entrée analogique</translation>
        </message>
        <message>
            <source>AND</source>
            <extracomment>string 800</extracomment>
            <translation>ET</translation>
        </message>
        <message>
            <source>Animation file not found: </source>
            <translation>Fichier d'animation introuvable : </translation>
        </message>
        <message>
            <source>Aqua</source>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>At least %1 x %2 %3, so that every block stays on the page</source>
            <translation>Au moins %1 x %2 %3, pour que chaque bloc reste sur la page</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automatique</translation>
        </message>
        <message>
            <source>Avi</source>
            <translation>Avi</translation>
        </message>
        <message>
            <source>Avi Files (*.avi)</source>
            <translation>Fichiers Avi (*.avi)</translation>
        </message>
        <message>
            <source>B1~B127</source>
            <translation>B1~B127</translation>
        </message>
        <message>
            <source>Bitmap</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Bitmap Files (*.bmp)</source>
            <translation>Fichiers bitmap (*.bmp)</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Noir</translation>
        </message>
        <message>
            <source>Blinker</source>
            <extracomment>string 814</extracomment>
            <translation>Clignoteur</translation>
        </message>
        <message>
            <source>Block without Input can not be written</source>
            <extracomment>string 340</extracomment>
            <translation>Un bloc sans entrée ne peut pas être écrit</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Bleu</translation>
        </message>
        <message>
            <source>brush color</source>
            <translation>couleur de pinceau</translation>
        </message>
        <message>
            <source>brush style</source>
            <translation>style de pinceau</translation>
        </message>
        <message>
            <source>By &amp;Block Number	Ctrl+Shift+F</source>
            <translation>Par numéro de &amp;bloc	Ctrl+Shift+F</translation>
        </message>
        <message>
            <source>By &amp;Name	Ctrl+F</source>
            <translation>Par &amp;nom	Ctrl+F</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Cannot open "</source>
            <translation>Impossible d'ouvrir "</translation>
        </message>
        <message>
            <source>Cannot save "</source>
            <translation>Impossible d'enregistrer "</translation>
        </message>
        <message>
            <source>Cannot write the settings file </source>
            <translation>Impossible d'écrire le fichier de réglages </translation>
        </message>
        <message>
            <source>Canvas</source>
            <translation>Dessin</translation>
        </message>
        <message>
            <source>Change Block Number</source>
            <translation>Changer le numéro de bloc</translation>
        </message>
        <message>
            <source>Change Block Number...</source>
            <translation>Changer le numéro de bloc...</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Addr</source>
            <translation>Changer l'adresse du Kavo Wexl</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Address</source>
            <translation>Changer l'adresse Kavo Wexl</translation>
        </message>
        <message>
            <source>Change Kavo Wexl Time</source>
            <translation>Régler l'heure du Kavo Wexl</translation>
        </message>
        <message>
            <source>Change Line No</source>
            <translation>Changer le numéro de ligne</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>Changer le mot de passe</translation>
        </message>
        <message>
            <source>Characters the text code page cannot hold were replaced by "?".</source>
            <translation>Les caractères que la page de codes du texte ne contient pas ont été remplacés par "?".</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>Chinois simplifié</translation>
        </message>
        <message>
            <source>Chinese Traditional</source>
            <translation>Chinois traditionnel</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Cercle</translation>
        </message>
        <message>
            <source>Clock Setup</source>
            <translation>Réglage horloge</translation>
        </message>
        <message>
            <source>Close Emulation View</source>
            <translation>Fermer la vue d'émulation</translation>
        </message>
        <message>
            <source>Close Logic View</source>
            <translation>Fermer la vue logique</translation>
        </message>
        <message>
            <source>Color of FB Window</source>
            <translation>Couleur de la fenêtre FB</translation>
        </message>
        <message>
            <source>Comment</source>
            <translation>Commentaire</translation>
        </message>
        <message>
            <source>Communication Error. May be caused by bad line or wrong Address. 
Please check line or select Option to read current Address
</source>
            <extracomment>string 6102</extracomment>
            <translation>Erreur de communication. Cause possible : mauvaise liaison ou mauvaise adresse. 
Vérifiez la liaison ou choisissez l'option de lecture de l'adresse actuelle
</translation>
        </message>
        <message>
            <source>Communication failure</source>
            <extracomment>string 6116</extracomment>
            <translation>Échec de la communication</translation>
        </message>
        <message>
            <source>Communication Open Aborted</source>
            <extracomment>string 6100</extracomment>
            <translation>Ouverture de la communication interrompue</translation>
        </message>
        <message>
            <source>Compiling</source>
            <translation>Compilation</translation>
        </message>
        <message>
            <source>Compiling. Please wait</source>
            <extracomment>string 920</extracomment>
            <translation>Compilation. Veuillez patienter</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>Confirm</source>
            <extracomment>string 316</extracomment>
            <translation>Confirmer</translation>
        </message>
        <message>
            <source>Connect with cut Line</source>
            <translation>Relier par une ligne coupée</translation>
        </message>
        <message>
            <source>Connect with Line</source>
            <translation>Relier par une ligne</translation>
        </message>
        <message>
            <source>Connect without Line</source>
            <translation>Relier sans ligne</translation>
        </message>
        <message>
            <source>Connection failure. Please check phone number. To dial an extension number add "$" before the extension number and try again.</source>
            <extracomment>string 6134</extracomment>
            <translation>Échec de la connexion. Vérifiez le numéro de téléphone. Pour composer un poste, ajoutez "$" devant le numéro de poste et réessayez.</translation>
        </message>
        <message>
            <source>Connection successful. The system is ready.</source>
            <extracomment>string 6133</extracomment>
            <translation>Connexion établie. Le système est prêt.</translation>
        </message>
        <message>
            <source>Controller</source>
            <translation>Automate</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>CTRL</source>
            <translation>CTRL</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>Co&amp;uper</translation>
        </message>
        <message>
            <source>Cu&amp;t	Ctrl+X</source>
            <translation>Co&amp;uper	Ctrl+X</translation>
        </message>
        <message>
            <source>Current Address</source>
            <translation>Adresse actuelle</translation>
        </message>
        <message>
            <source>Current Block Number</source>
            <translation>Numéro de bloc actuel</translation>
        </message>
        <message>
            <source>Current Kavo Wexl Address</source>
            <translation>Adresse actuelle du Kavo Wexl</translation>
        </message>
        <message>
            <source>Current Kavo Wexl Address </source>
            <extracomment>string 6111</extracomment>
            <translation>Adresse actuelle du Kavo Wexl </translation>
        </message>
        <message>
            <source>Current Status</source>
            <translation>État actuel</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>Dash</source>
            <translation>Tiret</translation>
        </message>
        <message>
            <source>Dash Dot</source>
            <translation>Tiret point</translation>
        </message>
        <message>
            <source>Dash Dot Dot</source>
            <translation>Tiret point point</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Données</translation>
        </message>
        <message>
            <source>Data transfer with Kavo Wexl. Select cancel to stop</source>
            <translation>Transfert de données avec le Kavo Wexl. Choisissez Annuler pour arrêter</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>string 284, string 941</extracomment>
            <translation>Date</translation>
        </message>
        <message>
            <source>Date Style</source>
            <translation>Mode date</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>Date :</translation>
        </message>
        <message>
            <source>Designated Bitmap file not found</source>
            <extracomment>string 320</extracomment>
            <translation>Fichier bitmap indiqué introuvable</translation>
        </message>
        <message>
            <source>DHK VER :  %2.2f</source>
            <translation>Version DHK :  %2.2f</translation>
        </message>
        <message>
            <source>Diagnosis</source>
            <translation>Diagnostic</translation>
        </message>
        <message>
            <source>Diagnosis Dialog</source>
            <translation>Diagnostic</translation>
        </message>
        <message>
            <source>Dialing completed. Modem is called up</source>
            <extracomment>string 6132</extracomment>
            <translation>Numérotation terminée. Le modem est appelé</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Entrée numérique</translation>
        </message>
        <message>
            <source>Display Comment</source>
            <translation>Afficher le commentaire</translation>
        </message>
        <message>
            <source>Display Parameters</source>
            <translation>Afficher les paramètres</translation>
        </message>
        <message>
            <source>display parameters</source>
            <translation>afficher les paramètres</translation>
        </message>
        <message>
            <source>Display rear</source>
            <translation>Arrière-plan</translation>
        </message>
        <message>
            <source>Do not show anymore</source>
            <translation>Ne plus afficher</translation>
        </message>
        <message>
            <source>Do you want to delete the recording?</source>
            <extracomment>string 281</extracomment>
            <translation>Voulez-vous supprimer l'enregistrement ?</translation>
        </message>
        <message>
            <source>Do you want to delete this recording?</source>
            <extracomment>string 286</extracomment>
            <translation>Voulez-vous supprimer cet enregistrement ?</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>Point</translation>
        </message>
        <message>
            <source>Down counter</source>
            <extracomment>string 820</extracomment>
            <translation>Compteur décrémental</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Transférer</translation>
        </message>
        <message>
            <source>Download completed</source>
            <extracomment>string 6107</extracomment>
            <translation>Transfert terminé</translation>
        </message>
        <message>
            <source>DrawBy</source>
            <extracomment>string 942</extracomment>
            <translation>Dessiné par</translation>
        </message>
        <message>
            <source>Drawn By:</source>
            <translation>Dessiné par :</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Elbow</source>
            <translation>Coude</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>Ellipse</translation>
        </message>
        <message>
            <source>Emulation</source>
            <extracomment>string 301</extracomment>
            <translation>Émulation</translation>
        </message>
        <message>
            <source>end color</source>
            <translation>couleur de fin</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Anglais</translation>
        </message>
        <message>
            <source>Enter Comment</source>
            <translation>Saisir le commentaire</translation>
        </message>
        <message>
            <source>Enter the Signal Number</source>
            <translation>Saisissez le numéro de signal</translation>
        </message>
        <message>
            <source>ERROR: Block can not be placed outside the active Window</source>
            <extracomment>string 339</extracomment>
            <translation>ERREUR : un bloc ne peut pas être placé hors de la fenêtre active</translation>
        </message>
        <message>
            <source>Error: Middle Relay Number is already being used</source>
            <extracomment>string 317</extracomment>
            <translation>Erreur : ce numéro de relais interne est déjà utilisé</translation>
        </message>
        <message>
            <source>Error: Please point inside active Window.</source>
            <extracomment>string 453</extracomment>
            <translation>Erreur : veuillez pointer dans la fenêtre active.</translation>
        </message>
        <message>
            <source>Everything OK. Program can be downloaded to Kavo Wexl</source>
            <extracomment>string 923</extracomment>
            <translation>Tout est correct. Le programme peut être transféré au Kavo Wexl</translation>
        </message>
        <message>
            <source>Failed to print</source>
            <extracomment>string 930</extracomment>
            <translation>Échec de l'impression</translation>
        </message>
        <message>
            <source>FBD -&gt; LAD</source>
            <translation>LOG -&gt; CONT</translation>
        </message>
        <message>
            <source>File</source>
            <extracomment>string 936</extracomment>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>First Message at incoming call</source>
            <translation>Premier message à l'appel entrant</translation>
        </message>
        <message>
            <source>First Message at outgoing call</source>
            <translation>Premier message à l'appel sortant</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Cadre</translation>
        </message>
        <message>
            <source>Free Output. Controller OK!</source>
            <extracomment>string 6113</extracomment>
            <translation>Sorties libérées. Automate OK !</translation>
        </message>
        <message>
            <source>Free software under the MIT licence.</source>
            <translation>Logiciel libre sous licence MIT.</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Français</translation>
        </message>
        <message>
            <source>Fri to Sun</source>
            <extracomment>string 411</extracomment>
            <translation>Ven à dim</translation>
        </message>
        <message>
            <source>Friday</source>
            <extracomment>string 404</extracomment>
            <translation>Vendredi</translation>
        </message>
        <message>
            <source>Fuchsia</source>
            <translation>Fuchsia</translation>
        </message>
        <message>
            <source>Fun</source>
            <translation>Fonc</translation>
        </message>
        <message>
            <source>Further Recordings can only be added behind the last Recording.</source>
            <extracomment>string 275</extracomment>
            <translation>D'autres enregistrements ne peuvent être ajoutés qu'après le dernier.</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Allemand</translation>
        </message>
        <message>
            <source>Get Kavo Wexl Address</source>
            <translation>Lire l'adresse du Kavo Wexl</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Vert</translation>
        </message>
        <message>
            <source>Hardware does not match required configuration in software. 

Do you want to continue?   

</source>
            <extracomment>string 6122</extracomment>
            <translation>Le matériel ne correspond pas à la configuration demandée par le logiciel. 

Voulez-vous continuer ?   

</translation>
        </message>
        <message>
            <source>Hollow</source>
            <translation>Creux</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>In</source>
            <extracomment>string 854</extracomment>
            <translation>Entrée</translation>
        </message>
        <message>
            <source>In1</source>
            <extracomment>string 850</extracomment>
            <translation>E1</translation>
        </message>
        <message>
            <source>In2</source>
            <extracomment>string 851</extracomment>
            <translation>E2</translation>
        </message>
        <message>
            <source>In3</source>
            <extracomment>string 852</extracomment>
            <translation>E3</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Pouces</translation>
        </message>
        <message>
            <source>inches</source>
            <extracomment>string 881</extracomment>
            <translation>pouces</translation>
        </message>
        <message>
            <source>Incoming Calls</source>
            <translation>Appels entrants</translation>
        </message>
        <message>
            <source>Incoming calls</source>
            <translation>Appels entrants</translation>
        </message>
        <message>
            <source>Incoming calls accepted</source>
            <translation>Appels entrants acceptés</translation>
        </message>
        <message>
            <source>Input Icon must be placed in Input Rectangle</source>
            <extracomment>string 329</extracomment>
            <translation>Une icône d'entrée doit être placée dans le rectangle des entrées</translation>
        </message>
        <message>
            <source>Input not connected</source>
            <extracomment>string 922</extracomment>
            <translation>Entrée non reliée</translation>
        </message>
        <message>
            <source>Input or Output Numbers can not be smaller then 1</source>
            <extracomment>string 901</extracomment>
            <translation>Les numéros d'entrée ou de sortie ne peuvent pas être inférieurs à 1</translation>
        </message>
        <message>
            <source>Input Type</source>
            <translation>Type d'entrée</translation>
        </message>
        <message>
            <source>Input Wexl Password</source>
            <translation>Saisir le mot de passe Wexl</translation>
        </message>
        <message>
            <source>Inside Frame</source>
            <translation>Intérieur du cadre</translation>
        </message>
        <message>
            <source>Invalid link</source>
            <extracomment>string 327</extracomment>
            <translation>Liaison non valide</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <extracomment>string 900</extracomment>
            <translation>Numéro non valide</translation>
        </message>
        <message>
            <source>Invalid Password</source>
            <extracomment>string 6125</extracomment>
            <translation>Mot de passe non valide</translation>
        </message>
        <message>
            <source>irregular</source>
            <translation>irrégulier</translation>
        </message>
        <message>
            <source>Kavo Wexl</source>
            <translation>Kavo Wexl</translation>
        </message>
        <message>
            <source>Kavo Wexl is processing. Please wait</source>
            <extracomment>string 6105</extracomment>
            <translation>Le Kavo Wexl travaille. Veuillez patienter</translation>
        </message>
        <message>
            <source>Kavo Wexl Type</source>
            <translation>Type de Kavo Wexl</translation>
        </message>
        <message>
            <source>Kavo Wexl-&gt;PC</source>
            <translation>Kavo Wexl -&gt; PC</translation>
        </message>
        <message>
            <source>LAD -&gt; FBD</source>
            <translation>CONT -&gt; LOG</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>Citron vert</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Ligne</translation>
        </message>
        <message>
            <source>Line Error</source>
            <extracomment>string 201</extracomment>
            <translation>Erreur de liaison</translation>
        </message>
        <message>
            <source>Link</source>
            <translation>Relier</translation>
        </message>
        <message>
            <source>Log</source>
            <translation>Log</translation>
        </message>
        <message>
            <source>Logic</source>
            <extracomment>string 300</extracomment>
            <translation>Logique</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Manuel</translation>
        </message>
        <message>
            <source>Maroon</source>
            <translation>Marron</translation>
        </message>
        <message>
            <source>Max. 25 Digits</source>
            <translation>25 chiffres max.</translation>
        </message>
        <message>
            <source>Max. Number of 127 Function Blocks exceeded. It is not possible to add more Function Blocks</source>
            <extracomment>string 336</extracomment>
            <translation>Nombre maximal de 127 blocs fonctionnels dépassé. Impossible d'ajouter d'autres blocs fonctionnels</translation>
        </message>
        <message>
            <source>Maximal 100 indirect connections</source>
            <extracomment>string 932</extracomment>
            <translation>100 liaisons indirectes au maximum</translation>
        </message>
        <message>
            <source>Maximal window size reached</source>
            <extracomment>string 933</extracomment>
            <translation>Taille maximale de la fenêtre atteinte</translation>
        </message>
        <message>
            <source>Memory Allocation Error. Please Close this menu and try again</source>
            <extracomment>string 221</extracomment>
            <translation>Erreur d'allocation mémoire. Fermez ce menu et réessayez</translation>
        </message>
        <message>
            <source>middle color</source>
            <translation>couleur du milieu</translation>
        </message>
        <message>
            <source>Middle Relay</source>
            <translation>Relais interne</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>Millimètres</translation>
        </message>
        <message>
            <source>millimeters</source>
            <extracomment>string 880</extracomment>
            <translation>millimètres</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>min</translation>
        </message>
        <message>
            <source>Minute</source>
            <translation>Minute</translation>
        </message>
        <message>
            <source>Modem</source>
            <translation>Modem</translation>
        </message>
        <message>
            <source>Modem is dialing.  Please wait for a moment......</source>
            <extracomment>string 6131</extracomment>
            <translation>Le modem compose le numéro. Veuillez patienter un instant......</translation>
        </message>
        <message>
            <source>Modem is receiving information</source>
            <extracomment>string 6130</extracomment>
            <translation>Le modem reçoit des informations</translation>
        </message>
        <message>
            <source>Modify Number</source>
            <translation>Modifier le numéro</translation>
        </message>
        <message>
            <source>Modify Output</source>
            <translation>Modifier la sortie</translation>
        </message>
        <message>
            <source>Mon to Fri</source>
            <extracomment>string 408</extracomment>
            <translation>Lun à ven</translation>
        </message>
        <message>
            <source>Mon to Sat</source>
            <extracomment>string 409</extracomment>
            <translation>Lun à sam</translation>
        </message>
        <message>
            <source>Mon to Sun</source>
            <extracomment>string 410</extracomment>
            <translation>Lun à dim</translation>
        </message>
        <message>
            <source>Mon to Thurs</source>
            <extracomment>string 407</extracomment>
            <translation>Lun à jeu</translation>
        </message>
        <message>
            <source>Monday</source>
            <extracomment>string 400</extracomment>
            <translation>Lundi</translation>
        </message>
        <message>
            <source>Monitor</source>
            <translation>Surveiller</translation>
        </message>
        <message>
            <source>NAND</source>
            <extracomment>string 805</extracomment>
            <translation>NON-ET</translation>
        </message>
        <message>
            <source>Navy</source>
            <translation>Bleu marine</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nouveau</translation>
        </message>
        <message>
            <source>New Address</source>
            <translation>Nouvelle adresse</translation>
        </message>
        <message>
            <source>New Block Number</source>
            <translation>Nouveau numéro de bloc</translation>
        </message>
        <message>
            <source>New Number</source>
            <translation>Nouveau numéro</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>Nouveau mot de passe</translation>
        </message>
        <message>
            <source>New password</source>
            <translation>Nouveau mot de passe</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>No Block found with this comment</source>
            <extracomment>string 331, string 332</extracomment>
            <translation>Aucun bloc trouvé avec ce commentaire</translation>
        </message>
        <message>
            <source>No Block Used</source>
            <translation>Aucun bloc utilisé</translation>
        </message>
        <message>
            <source>No Fill</source>
            <translation>Sans remplissage</translation>
        </message>
        <message>
            <source>No Kavo Wexl  Program available. Please enter Program</source>
            <extracomment>string 6121</extracomment>
            <translation>Aucun programme Kavo Wexl disponible. Veuillez saisir un programme</translation>
        </message>
        <message>
            <source>No online-recording component is installed.</source>
            <translation>Aucun composant d'enregistrement en ligne n'est installé.</translation>
        </message>
        <message>
            <source>No program to show "</source>
            <translation>Aucun programme à afficher "</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>NOR</source>
            <extracomment>string 807</extracomment>
            <translation>NON-OU</translation>
        </message>
        <message>
            <source>NOT</source>
            <extracomment>string 803</extracomment>
            <translation>NON</translation>
        </message>
        <message>
            <source>Not possible to delete Input/Output Block</source>
            <extracomment>string 334</extracomment>
            <translation>Impossible de supprimer un bloc d'entrée/sortie</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Remarque</translation>
        </message>
        <message>
            <source>Note:M0--M126</source>
            <translation>Remarque:M0--M126</translation>
        </message>
        <message>
            <source>Number</source>
            <extracomment>string 282, string 939</extracomment>
            <translation>Numéro</translation>
        </message>
        <message>
            <source>Number of Counts</source>
            <translation>Nombre de comptages</translation>
        </message>
        <message>
            <source>Number:</source>
            <translation>Numéro :</translation>
        </message>
        <message>
            <source>Nuvel</source>
            <extracomment>string 57344, string 6135</extracomment>
            <translation>Nuvel</translation>
        </message>
        <message>
            <source>Nuvel &amp;Help	F1</source>
            <translation>&amp;Aide de Nuvel	F1</translation>
        </message>
        <message>
            <source>O K !</source>
            <extracomment>string 6120</extracomment>
            <translation>O K !</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>ARRÊT</translation>
        </message>
        <message>
            <source>Off</source>
            <extracomment>string 944</extracomment>
            <translation>Arrêt</translation>
        </message>
        <message>
            <source>Off Delay</source>
            <extracomment>string 811</extracomment>
            <translation>Retard à la retombée</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Old  Password</source>
            <translation>Ancien mot de passe</translation>
        </message>
        <message>
            <source>Old Number</source>
            <translation>Ancien numéro</translation>
        </message>
        <message>
            <source>Old password</source>
            <translation>Ancien mot de passe</translation>
        </message>
        <message>
            <source>Old version of Wexl or DHK or no communication.</source>
            <extracomment>string 6115</extracomment>
            <translation>Ancienne version du Wexl ou du DHK, ou pas de communication.</translation>
        </message>
        <message>
            <source>Olive</source>
            <translation>Olive</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>MARCHE</translation>
        </message>
        <message>
            <source>On</source>
            <extracomment>string 943</extracomment>
            <translation>Marche</translation>
        </message>
        <message>
            <source>On Delay</source>
            <extracomment>string 810</extracomment>
            <translation>Retard à l'appel</translation>
        </message>
        <message>
            <source>On delay</source>
            <extracomment>string 815</extracomment>
            <translation>Retard à l'appel</translation>
        </message>
        <message>
            <source>Online Record</source>
            <translation>Enregistrement en ligne</translation>
        </message>
        <message>
            <source>Only free Outputs can be set to ON or OFF</source>
            <translation>Seules les sorties libres peuvent être mises en marche ou à l'arrêt</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Open Emulation View</source>
            <translation>Ouvrir la vue d'émulation</translation>
        </message>
        <message>
            <source>Open Logic View</source>
            <translation>Ouvrir la vue logique</translation>
        </message>
        <message>
            <source>OR</source>
            <extracomment>string 802</extracomment>
            <translation>OU</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Autre</translation>
        </message>
        <message>
            <source>Out</source>
            <extracomment>string 855</extracomment>
            <translation>Sortie</translation>
        </message>
        <message>
            <source>Out off maximum recording number! A function block has max. 255 recordings</source>
            <extracomment>string 277</extracomment>
            <translation>Nombre maximal d'enregistrements dépassé ! Un bloc fonctionnel a au plus 255 enregistrements</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Sortie</translation>
        </message>
        <message>
            <source>Output Icon must be placed in Output Rectangle</source>
            <extracomment>string 330</extracomment>
            <translation>Une icône de sortie doit être placée dans le rectangle des sorties</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>Configuration de l'imp&amp;rimante...</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>Page</translation>
        </message>
        <message>
            <source>Page  Set&amp;up...</source>
            <translation>&amp;Mise en page...</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Mise en page</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>Password for outcoming calls</source>
            <translation>Mot de passe pour les appels sortants</translation>
        </message>
        <message>
            <source>Password Voice Module</source>
            <translation>Mot de passe du module vocal</translation>
        </message>
        <message>
            <source>Password voice Module</source>
            <translation>Mot de passe du module vocal</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>PC-&gt;Kavo Wexl	Ctrl+W</source>
            <translation>Écrire PC -&gt; Kavo Wexl	Ctrl+W</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>Fichiers PDF (*.pdf)</translation>
        </message>
        <message>
            <source>pen color</source>
            <translation>couleur de crayon</translation>
        </message>
        <message>
            <source>pen style</source>
            <translation>style de crayon</translation>
        </message>
        <message>
            <source>pen width</source>
            <translation>épaisseur de crayon</translation>
        </message>
        <message>
            <source>Phone Number</source>
            <translation>Numéro de téléphone</translation>
        </message>
        <message>
            <source>Phone number</source>
            <translation>Numéro de téléphone</translation>
        </message>
        <message>
            <source>Play</source>
            <extracomment>string 865</extracomment>
            <translation>Lecture</translation>
        </message>
        <message>
            <source>Playing Block</source>
            <extracomment>string 834</extracomment>
            <translation>Bloc de lecture</translation>
        </message>
        <message>
            <source>Please enter a number between %s and %s.</source>
            <extracomment>string 1962</extracomment>
            <translation>Veuillez saisir un nombre entre %s et %s.</translation>
        </message>
        <message>
            <source>Please enter a number between 0.0 and 10.0.</source>
            <translation>Veuillez entrer un nombre entre 0,0 et 10,0.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Veuillez entrer un nombre.</translation>
        </message>
        <message>
            <source>Please enter an integer between %s and %s.</source>
            <extracomment>string 1963</extracomment>
            <translation>Veuillez saisir un entier entre %s et %s.</translation>
        </message>
        <message>
            <source>Please install Chinese char sets to view Chinese language !</source>
            <translation>Veuillez installer les jeux de caractères chinois pour afficher le chinois !</translation>
        </message>
        <message>
            <source>Please install Russian char sets to view Russian language !</source>
            <translation>Veuillez installer les jeux de caractères cyrilliques pour afficher le russe !</translation>
        </message>
        <message>
            <source>Please restart Nuvel software.</source>
            <translation>Veuillez redémarrer Nuvel.</translation>
        </message>
        <message>
            <source>Please restart Nuvel software.
Nuvel will now close. When you start it again, it shows the chosen language.</source>
            <translation>Veuillez redémarrer Nuvel.
Nuvel va maintenant se fermer. Au prochain démarrage, il s'affichera dans la langue choisie.</translation>
        </message>
        <message>
            <source>Please select</source>
            <extracomment>string 947</extracomment>
            <translation>Veuillez choisir</translation>
        </message>
        <message>
            <source>Please select a Recording. The new Recording will be inserted before the selected Record</source>
            <extracomment>string 276</extracomment>
            <translation>Veuillez choisir un enregistrement. Le nouvel enregistrement sera inséré avant celui choisi</translation>
        </message>
        <message>
            <source>Please select recording to delete.</source>
            <extracomment>string 279</extracomment>
            <translation>Veuillez choisir l'enregistrement à supprimer.</translation>
        </message>
        <message>
            <source>Please select recording to modify.</source>
            <extracomment>string 287</extracomment>
            <translation>Veuillez choisir l'enregistrement à modifier.</translation>
        </message>
        <message>
            <source>Please select Year between 2000 ~ 3000</source>
            <extracomment>string 6114</extracomment>
            <translation>Veuillez choisir une année entre 2000 et 3000</translation>
        </message>
        <message>
            <source>Please use Pelmo2004 for LAD Software!</source>
            <translation>Veuillez utiliser Pelmo2004 pour les programmes CONT !</translation>
        </message>
        <message>
            <source>Please wait. Kavo Wexl is dialing or processing</source>
            <extracomment>string 6104</extracomment>
            <translation>Veuillez patienter. Le Kavo Wexl compose ou travaille</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>Polygone</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>PORT %d </source>
            <extracomment>string 6101</extracomment>
            <translation>PORT %d </translation>
        </message>
        <message>
            <source>Pr&amp;operties...</source>
            <translation>Pr&amp;opriétés...</translation>
        </message>
        <message>
            <source>Preview  failed</source>
            <extracomment>string 931</extracomment>
            <translation>Échec de l'aperçu</translation>
        </message>
        <message>
            <source>Print</source>
            <extracomment>string 945</extracomment>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Print on several pages</source>
            <translation>Imprimer sur plusieurs pages</translation>
        </message>
        <message>
            <source>Print pre&amp;view</source>
            <translation>A&amp;perçu avant impression</translation>
        </message>
        <message>
            <source>Print preview</source>
            <extracomment>string 946</extracomment>
            <translation>Aperçu avant impression</translation>
        </message>
        <message>
            <source>Print to PDF file</source>
            <translation>Imprimer dans un fichier PDF</translation>
        </message>
        <message>
            <source>Printer Paper Size:</source>
            <translation>Format du papier de l'imprimante :</translation>
        </message>
        <message>
            <source>Printer Setup</source>
            <translation>Configuration de l'imprimante</translation>
        </message>
        <message>
            <source>Printer:</source>
            <translation>Imprimante :</translation>
        </message>
        <message>
            <source>Program failure. Continue?</source>
            <extracomment>string 6124</extracomment>
            <translation>Erreur de programme. Continuer ?</translation>
        </message>
        <message>
            <source>Program Rules</source>
            <translation>Règles du programme</translation>
        </message>
        <message>
            <source>Proper&amp;ties...</source>
            <translation>&amp;Propriétés...</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>Propriétés</translation>
        </message>
        <message>
            <source>Puls length</source>
            <translation>Durée de l'impulsion</translation>
        </message>
        <message>
            <source>Puls Shaping</source>
            <extracomment>string 812</extracomment>
            <translation>Mise en forme d'impulsion</translation>
        </message>
        <message>
            <source>Pulse In</source>
            <extracomment>string 861</extracomment>
            <translation>Entrée d'impulsion</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Violet</translation>
        </message>
        <message>
            <source>Qt %1 (built with Qt %2)</source>
            <translation>Qt %1 (compilé avec Qt %2)</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Lire</translation>
        </message>
        <message>
            <source>Reading Error. Please try again</source>
            <extracomment>string 6127</extracomment>
            <translation>Erreur de lecture. Veuillez réessayer</translation>
        </message>
        <message>
            <source>Reading. Please wait</source>
            <extracomment>string 6117</extracomment>
            <translation>Lecture. Veuillez patienter</translation>
        </message>
        <message>
            <source>Reading. Please wait </source>
            <translation>Lecture. Veuillez patienter </translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Prêt</translation>
        </message>
        <message>
            <source>Recent File</source>
            <translation>Fichier récent</translation>
        </message>
        <message>
            <source>Record</source>
            <extracomment>string 862</extracomment>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Recording Block</source>
            <extracomment>string 835</extracomment>
            <translation>Bloc d'enregistrement</translation>
        </message>
        <message>
            <source>Recording time 4 minutes (best sound quality)</source>
            <translation>Durée d'enregistrement 4 minutes (meilleure qualité sonore)</translation>
        </message>
        <message>
            <source>Recording time 6 minutes (improved sound quality)</source>
            <translation>Durée d'enregistrement 6 minutes (qualité sonore améliorée)</translation>
        </message>
        <message>
            <source>Recording time 8 minutes (ordinary sound quality)</source>
            <translation>Durée d'enregistrement 8 minutes (qualité sonore normale)</translation>
        </message>
        <message>
            <source>Rectangle</source>
            <translation>Rectangle</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rouge</translation>
        </message>
        <message>
            <source>Relation</source>
            <translation>Comparaison</translation>
        </message>
        <message>
            <source>Relation Value</source>
            <translation>Valeur de comparaison</translation>
        </message>
        <message>
            <source>Replace current settings with special Inputs?</source>
            <extracomment>string 315</extracomment>
            <translation>Remplacer les réglages actuels par les entrées spéciales ?</translation>
        </message>
        <message>
            <source>Reset</source>
            <extracomment>string 858</extracomment>
            <translation>Remise à zéro</translation>
        </message>
        <message>
            <source>Revision</source>
            <extracomment>string 940</extracomment>
            <translation>Révision</translation>
        </message>
        <message>
            <source>Revision:</source>
            <translation>Révision :</translation>
        </message>
        <message>
            <source>RS relay</source>
            <extracomment>string 816</extracomment>
            <translation>Relais RS</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Marche</translation>
        </message>
        <message>
            <source>Run after read</source>
            <translation>Mettre en marche après la lecture</translation>
        </message>
        <message>
            <source>Run after write</source>
            <translation>Mettre en marche après l'écriture</translation>
        </message>
        <message>
            <source>Run Wexl OK!</source>
            <extracomment>string 6108</extracomment>
            <translation>Wexl en marche !</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Russe</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>A&amp;rrêt</translation>
        </message>
        <message>
            <source>Sat to Sun</source>
            <extracomment>string 412</extracomment>
            <translation>Sam à dim</translation>
        </message>
        <message>
            <source>Saturday</source>
            <extracomment>string 405</extracomment>
            <translation>Samedi</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Enregistrer &amp;sous...</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Enregistrer sous</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>Échelle</translation>
        </message>
        <message>
            <source>Scale to paper size</source>
            <translation>Adapter au format du papier</translation>
        </message>
        <message>
            <source>Scaling</source>
            <translation>Mise à l'échelle</translation>
        </message>
        <message>
            <source>Schematic Page Size</source>
            <translation>Format de page du schéma</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>Search By Comment</source>
            <translation>Rechercher par commentaire</translation>
        </message>
        <message>
            <source>Search By Signal Number</source>
            <translation>Rechercher par numéro de signal</translation>
        </message>
        <message>
            <source>Sec</source>
            <translation>s</translation>
        </message>
        <message>
            <source>Second</source>
            <translation>Seconde</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Sélection</translation>
        </message>
        <message>
            <source>Select &amp;All	Ctrl+A</source>
            <translation>&amp;Tout sélectionner	Ctrl+A</translation>
        </message>
        <message>
            <source>Select OK to open Com Port or for dialing</source>
            <translation>Choisissez OK pour ouvrir le port série ou composer le numéro</translation>
        </message>
        <message>
            <source>Select Wexl Type</source>
            <translation>Choisir le type de Wexl</translation>
        </message>
        <message>
            <source>Select wire Color</source>
            <extracomment>string 305</extracomment>
            <translation>Choisir la couleur des fils</translation>
        </message>
        <message>
            <source>Set</source>
            <extracomment>string 860</extracomment>
            <translation>Activer</translation>
        </message>
        <message>
            <source>Set &amp;Password</source>
            <translation>Définir le mot de &amp;passe</translation>
        </message>
        <message>
            <source>Set Color of library Window</source>
            <translation>Couleur de la fenêtre de bibliothèque</translation>
        </message>
        <message>
            <source>Set Date</source>
            <translation>Régler la date</translation>
        </message>
        <message>
            <source>Set Fill Color</source>
            <translation>Couleur de remplissage</translation>
        </message>
        <message>
            <source>Set Fill Style</source>
            <translation>Style de remplissage</translation>
        </message>
        <message>
            <source>Set first  voice message</source>
            <translation>Définir le premier message vocal</translation>
        </message>
        <message>
            <source>Set Frame Color</source>
            <translation>Couleur du cadre</translation>
        </message>
        <message>
            <source>Set Frame Window BK-Color</source>
            <translation>Couleur de fond de la fenêtre cadre</translation>
        </message>
        <message>
            <source>Set Grid Color</source>
            <extracomment>string 304</extracomment>
            <translation>Couleur de la grille</translation>
        </message>
        <message>
            <source>Set Kavo Wexl Type [12I /8Q]</source>
            <translation>Type de Kavo Wexl [12E /8S]</translation>
        </message>
        <message>
            <source>Set Pin Number</source>
            <translation>Définir le numéro de broche</translation>
        </message>
        <message>
            <source>Set Print Label Data</source>
            <translation>Données du cartouche d'impression</translation>
        </message>
        <message>
            <source>Set printing Parameters</source>
            <translation>Paramètres d'impression</translation>
        </message>
        <message>
            <source>Set Ring Times</source>
            <translation>Durées de sonnerie</translation>
        </message>
        <message>
            <source>Set Schematic Page Size</source>
            <translation>Définir le format de page du schéma</translation>
        </message>
        <message>
            <source>Set the voice password </source>
            <translation>Définir le mot de passe vocal </translation>
        </message>
        <message>
            <source>Set Time</source>
            <translation>Régler l'heure</translation>
        </message>
        <message>
            <source>Set Voice Module Recording Time.</source>
            <translation>Régler la durée d'enregistrement du module vocal.</translation>
        </message>
        <message>
            <source>Set Voice Module Type</source>
            <translation>Type de module vocal</translation>
        </message>
        <message>
            <source>Set Window Color</source>
            <translation>Couleur de la fenêtre</translation>
        </message>
        <message>
            <source>Set Window Color of Function Blocks</source>
            <extracomment>string 303</extracomment>
            <translation>Couleur de la fenêtre des blocs fonctionnels</translation>
        </message>
        <message>
            <source>Set Window Color of Logic Blocks</source>
            <extracomment>string 302</extracomment>
            <translation>Couleur de la fenêtre des blocs logiques</translation>
        </message>
        <message>
            <source>Set Wire Color</source>
            <translation>Couleur des fils</translation>
        </message>
        <message>
            <source>Setting Output</source>
            <translation>Réglage de sortie</translation>
        </message>
        <message>
            <source>Setting ring times</source>
            <translation>Nombre de sonneries</translation>
        </message>
        <message>
            <source>SHIFT</source>
            <translation>MAJ</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Silver</source>
            <translation>Argent</translation>
        </message>
        <message>
            <source>Simple</source>
            <translation>Simple</translation>
        </message>
        <message>
            <source>Simulation</source>
            <translation>Simulation</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>string 938</extracomment>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Taille :</translation>
        </message>
        <message>
            <source>Solid</source>
            <translation>Plein</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Espagnol</translation>
        </message>
        <message>
            <source>Special Input</source>
            <translation>Entrée spéciale</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Start Color</source>
            <translation>Couleur de départ</translation>
        </message>
        <message>
            <source>Status</source>
            <extracomment>string 283</extracomment>
            <translation>État</translation>
        </message>
        <message>
            <source>Step On/ Step Off Relays</source>
            <extracomment>string 813</extracomment>
            <translation>Télérupteur</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>string 866</extracomment>
            <translation>Arrêt</translation>
        </message>
        <message>
            <source>Stop Wexl OK!</source>
            <extracomment>string 6109</extracomment>
            <translation>Wexl arrêté !</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Style</translation>
        </message>
        <message>
            <source>Sunday</source>
            <extracomment>string 406</extracomment>
            <translation>Dimanche</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>Sarcelle</translation>
        </message>
        <message>
            <source>Telephone Generator</source>
            <extracomment>string 833</extracomment>
            <translation>Générateur téléphonique</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Texte :</translation>
        </message>
        <message>
            <source>Thanks to use Nuvel!</source>
            <translation>Merci d'utiliser Nuvel !</translation>
        </message>
        <message>
            <source>The animation file holds no frames: </source>
            <translation>Le fichier d'animation ne contient aucune trame : </translation>
        </message>
        <message>
            <source>The animation file holds no pictures: </source>
            <translation>Le fichier d'animation ne contient aucune image : </translation>
        </message>
        <message>
            <source>The animation file is damaged: </source>
            <translation>Le fichier d'animation est endommagé : </translation>
        </message>
        <message>
            <source>The animation is compressed in a way that cannot be played (uncompressed and RLE animations can be): </source>
            <translation>L'animation est compressée d'une manière qui ne peut pas être lue (les animations non compressées et RLE peuvent l'être) : </translation>
        </message>
        <message>
            <source>The animation is too large to be played: </source>
            <translation>L'animation est trop grande pour être lue : </translation>
        </message>
        <message>
            <source>The animations of this view would take more than 256 MB; this one is not played: </source>
            <translation>Les animations de cette vue occuperaient plus de 256 Mo ; celle-ci n'est pas lue : </translation>
        </message>
        <message>
            <source>The block property dialog is not available yet.</source>
            <extracomment>string 1961</extracomment>
            <translation>La boîte de propriétés du bloc n'est pas encore disponible.</translation>
        </message>
        <message>
            <source>The clipboard holds a damaged diagram: </source>
            <translation>Le presse-papiers contient un schéma endommagé : </translation>
        </message>
        <message>
            <source>The controller now holds an incomplete program. Write the program again.</source>
            <extracomment>string 6136</extracomment>
            <translation>L'automate contient maintenant un programme incomplet. Écrivez à nouveau le programme.</translation>
        </message>
        <message>
            <source>The current setting is outside the active widow frame B%d</source>
            <extracomment>string 314</extracomment>
            <translation>Le réglage actuel est hors du cadre de la fenêtre active B%d</translation>
        </message>
        <message>
            <source>The designated file is not a bitmap file</source>
            <extracomment>string 322</extracomment>
            <translation>Le fichier indiqué n'est pas un fichier bitmap</translation>
        </message>
        <message>
            <source>The designated file is not an animation file: </source>
            <translation>Le fichier désigné n'est pas un fichier d'animation : </translation>
        </message>
        <message>
            <source>The help file "%1" is not installed.</source>
            <translation>Le fichier d'aide "%1" n'est pas installé.</translation>
        </message>
        <message>
            <source>The input had been connected.</source>
            <extracomment>string 352</extracomment>
            <translation>L'entrée est déjà reliée.</translation>
        </message>
        <message>
            <source>The numbering of the Function Blocks should be in accordance with the processing sequence of the program</source>
            <translation>La numérotation des blocs fonction doit suivre l'ordre de traitement du programme</translation>
        </message>
        <message>
            <source>The page cannot be made this small: a block would lie outside it.</source>
            <extracomment>string 1970</extracomment>
            <translation>La page ne peut pas être aussi petite : un bloc se trouverait en dehors.</translation>
        </message>
        <message>
            <source>The phone number is too long (at most 99 characters).</source>
            <translation>Le numéro de téléphone est trop long (99 caractères au plus).</translation>
        </message>
        <message>
            <source>The program is running,will now restore it</source>
            <translation>Le programme est déjà lancé, il va être restauré</translation>
        </message>
        <message>
            <source>The program was written, but reading it back for the check failed.</source>
            <extracomment>string 6138</extracomment>
            <translation>Le programme a été écrit, mais sa relecture pour vérification a échoué.</translation>
        </message>
        <message>
            <source>The programming tool of the Kavo Wexl logic relay.</source>
            <translation>L'outil de programmation du relais logique Kavo Wexl.</translation>
        </message>
        <message>
            <source>The window cannot be made this small: a block would lie outside it.</source>
            <extracomment>string 1960</extracomment>
            <translation>La fenêtre ne peut pas être aussi petite : un bloc se trouverait en dehors.</translation>
        </message>
        <message>
            <source>There is only one recording. Deleting not possible</source>
            <extracomment>string 280</extracomment>
            <translation>Il n'y a qu'un enregistrement. Suppression impossible</translation>
        </message>
        <message>
            <source>This simulation calculation is not allowed</source>
            <extracomment>string 328</extracomment>
            <translation>Ce calcul de simulation n'est pas permis</translation>
        </message>
        <message>
            <source>Thursday</source>
            <extracomment>string 403</extracomment>
            <translation>Jeudi</translation>
        </message>
        <message>
            <source>Time</source>
            <extracomment>string 285</extracomment>
            <translation>Heure</translation>
        </message>
        <message>
            <source>Time Clock</source>
            <extracomment>string 818</extracomment>
            <translation>Horloge</translation>
        </message>
        <message>
            <source>Time type</source>
            <translation>Unité de temps</translation>
        </message>
        <message>
            <source>Time value less than 0.07sec. may be to low for processing by Kavo Wexl</source>
            <extracomment>string 924</extracomment>
            <translation>Une durée inférieure à 0,07 s peut être trop courte pour le Kavo Wexl</translation>
        </message>
        <message>
            <source>Times( 3 - 6 )</source>
            <translation>Fois( 3 - 6 )</translation>
        </message>
        <message>
            <source>Title</source>
            <extracomment>string 937</extracomment>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Title:</source>
            <translation>Titre :</translation>
        </message>
        <message>
            <source>Trigger</source>
            <extracomment>string 857</extracomment>
            <translation>Déclencheur</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <extracomment>string 401</extracomment>
            <translation>Mardi</translation>
        </message>
        <message>
            <source>Type A</source>
            <translation>Type A</translation>
        </message>
        <message>
            <source>Type B</source>
            <translation>Type B</translation>
        </message>
        <message>
            <source>Type of Simulation</source>
            <translation>Type de simulation</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Unités</translation>
        </message>
        <message>
            <source>Unlinked Blocks can not be written</source>
            <extracomment>string 333</extracomment>
            <translation>Les blocs non reliés ne peuvent pas être écrits</translation>
        </message>
        <message>
            <source>Untitled</source>
            <extracomment>string 337</extracomment>
            <translation>Sans titre</translation>
        </message>
        <message>
            <source>Up counter</source>
            <extracomment>string 817</extracomment>
            <translation>Compteur incrémental</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Update Date</source>
            <translation>Modifier la date</translation>
        </message>
        <message>
            <source>Update Week</source>
            <translation>Modifier la semaine</translation>
        </message>
        <message>
            <source>Value of middle relay is out of range. Please enter a number between 0 and 126</source>
            <extracomment>string 335</extracomment>
            <translation>Numéro de relais interne hors limites. Veuillez saisir un nombre entre 0 et 126</translation>
        </message>
        <message>
            <source>Verify after write</source>
            <translation>Vérifier après l'écriture</translation>
        </message>
        <message>
            <source>Verify after write failed: the controller's memory at 0x%04X holds 0x%02X where 0x%02X was written. The program in the controller is not the one written; write it again.</source>
            <extracomment>string 6137</extracomment>
            <translation>La vérification après l'écriture a échoué : la mémoire de l'automate à 0x%04X contient 0x%02X alors que 0x%02X a été écrit. Le programme de l'automate n'est pas celui écrit ; écrivez-le à nouveau.</translation>
        </message>
        <message>
            <source>Version 6.3.4 </source>
            <translation>Version 6.3.4 </translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Warning</source>
            <extracomment>string 6123</extracomment>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <extracomment>string 402</extracomment>
            <translation>Mercredi</translation>
        </message>
        <message>
            <source>Week</source>
            <extracomment>string 288</extracomment>
            <translation>Semaine</translation>
        </message>
        <message>
            <source>Week Style</source>
            <translation>Mode semaine</translation>
        </message>
        <message>
            <source>Wexl Address successful!</source>
            <extracomment>string 6110</extracomment>
            <translation>Adresse du Wexl changée !</translation>
        </message>
        <message>
            <source>Wexl Files (*.wex)</source>
            <translation>Fichiers Wexl (*.wex)</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Blanc</translation>
        </message>
        <message>
            <source>Winter - Summer Time</source>
            <translation>Heure d'hiver / d'été</translation>
        </message>
        <message>
            <source>Without connection to other Blocks</source>
            <extracomment>string 921</extracomment>
            <translation>Sans liaison avec d'autres blocs</translation>
        </message>
        <message>
            <source>WorkBox</source>
            <translation>Boîte à outils</translation>
        </message>
        <message>
            <source>Write</source>
            <translation>Écrire</translation>
        </message>
        <message>
            <source>Writing Error. Please try again</source>
            <extracomment>string 6128</extracomment>
            <translation>Erreur d'écriture. Veuillez réessayer</translation>
        </message>
        <message>
            <source>Writing in progress. Please wait</source>
            <extracomment>string 6119</extracomment>
            <translation>Écriture en cours. Veuillez patienter</translation>
        </message>
        <message>
            <source>Writing in progress. Please wait </source>
            <translation>Écriture en cours. Veuillez patienter </translation>
        </message>
        <message>
            <source>Wrong frame Title</source>
            <extracomment>string 318</extracomment>
            <translation>Titre de fenêtre erroné</translation>
        </message>
        <message>
            <source>Wrong information of Bitmaps</source>
            <extracomment>string 323</extracomment>
            <translation>Informations bitmap erronées</translation>
        </message>
        <message>
            <source>Wrong Kavo Wexl Address</source>
            <extracomment>string 6103</extracomment>
            <translation>Adresse du Kavo Wexl erronée</translation>
        </message>
        <message>
            <source>Wrong length of Bitmap file</source>
            <extracomment>string 321</extracomment>
            <translation>Longueur du fichier bitmap erronée</translation>
        </message>
        <message>
            <source>Wrong Password. Please try again.</source>
            <extracomment>string 6106</extracomment>
            <translation>Mot de passe erroné. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>XOR</source>
            <extracomment>string 804</extracomment>
            <translation>OU exclusif</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Jaune</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
    </context>
</TS>
